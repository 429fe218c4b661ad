#include "shell/shop/ShopItems.h"

#include <string>

#include "shell/screens/NonDrawingButton.h"

namespace UI {

using namespace Engine;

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
  // As the coin counter and the thanks write it.
  amountLabel.Content = std::to_string(amount);
}

void ShopCoinItem::Setup(int price, std::string_view what, Job click) {
  Offer(std::to_string(price), std::move(click));
  whatLabel.Content = what;
}

}  // namespace UI
