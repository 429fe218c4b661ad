#include "shell/shop/ShopItems.h"

#include <string>

#include "shell/screens/NonDrawingButton.h"

namespace UI {

using namespace Engine;

namespace {

/// "12 500".
std::string InGroupsOfThree(int number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  for (auto position = std::ssize(text) - 3; position > firstDigit; position -= 3) text.insert(position, " ");
  return text;
}

}  // namespace

void ShopItem::OnClick() const {
  // A copy, because a purchase sets the item up anew.
  if (const Job click = onClick) click();
}

void ShopItem::SetAvailable(bool isAvailable) { Object().Require<NonDrawingButton>().IsInteractable = isAvailable; }

void ShopItem::Offer(std::string_view price, Job click) {
  priceLabel.Content = price;
  onClick = std::move(click);
}

void ShopSKUItem::Setup(std::string_view price, int amount, Job click) {
  Offer(price, std::move(click));
  amountLabel.Content = InGroupsOfThree(amount);
}

void ShopCoinItem::Setup(int price, std::string_view what, Job click) {
  Offer(std::to_string(price), std::move(click));
  whatLabel.Content = what;
}

}  // namespace UI
