/*
 * Runs a booster's button: a tap uses the item or offers one for coins, and the stock and cooldown
 * decide what the button shows. OnEnable() picks the item, and UpdateButton() reads its stock
 * again after each change made here. The item bar's visible flag blocks further taps while a use
 * is pending.
 */
#include "shell/gameplay/ItemButton.h"

#include <algorithm>
#include <cmath>

#include "base/Console.h"
#include "shell/popups/Popups.h"
#include "shell/startup/AppDelegate.h"
#include "shell/startup/Running.h"

namespace UI {

using namespace Engine;
using namespace Metagame;

void ItemButton::OnClick() {
  const int stock = App::Player().GetItemById(itemId);
  // A negative stock means a locked item. A hidden bar means that a use is still waiting for its
  // answer.
  if (stock < 0 || !itemBar->Visible()) return;
  (stock == 0 ? OfferOneMore() : Use()).Forget();
}

void ItemButton::UpdateButton() {
  itemAmount = App::Player().GetItemById(itemId);
  widgets.LockedOverlay.SetActive(IsLocked());
  // The flag outlives a refresh, so the count stays hidden during the tutorial until ShowBalance()
  // clears it.
  widgets.BalanceObject.SetActive(!IsLocked() && !isHidingBalance);
  widgets.BalanceLabel.Content = std::to_string(itemAmount);
  widgets.CooldownObject.SetActive(isCoolingDown);
  UpdateInteractivity();
}

void ItemButton::UpdateInteractivity() { button->IsInteractable = !IsLocked() && !isCoolingDown; }

void ItemButton::ShowHighlight() {
  widgets.Highlight.SetActive(true);
  widgets.BalanceObject.SetActive(false);
}

void ItemButton::ShowBalance() {
  isHidingBalance = false;
  widgets.BalanceObject.SetActive(!IsLocked());
}

void ItemButton::DismissBalance() {
  isHidingBalance = true;
  widgets.BalanceObject.SetActive(false);
}

void ItemButton::OnCreate() {
  button = &Object().Require<NonDrawingButton>();
  itemBar = Object().GetInParents<ItemBar>();
  Listen(button->OnClick, [this] { OnClick(); });
}

void ItemButton::OnEnable() {
  if (!App::AppDelegate::Initialized) return;
  const auto& items = App::Setup().Items;
  const int index = Object().SiblingIndex();
  // There may be more buttons than items: with three items, the button at index 3 switches itself
  // off.
  if (index >= std::ssize(items)) return Object().SetActive(false);

  itemId = items[index].Id;
  widgets.IconImage.Picture = items[index].Icon;
  cooldownFunc = nullptr;
  isCoolingDown = false;
  UpdateButton();
}

void ItemButton::OnLateUpdate(float /*deltaTime*/) {
  if (!cooldownFunc) return;
  const auto [remaining, total] = cooldownFunc();
  // The function is dropped only after a cooldown has been seen running, so one that starts some
  // frames after the use is still noticed. The lines below still run this time, and clear the
  // display and unlock the button.
  if (remaining <= 0 && isCoolingDown) cooldownFunc = nullptr;

  isCoolingDown = remaining > 0;
  widgets.CooldownObject.SetActive(isCoolingDown);
  // With 3 of 12 seconds left the fill is 0.25. The label rounds up, so 2.1 seconds read "3s" and
  // "0s" doesn't appear early.
  widgets.CooldownImage.FillAmount = total > 0 ? remaining / total : 0;
  widgets.CooldownText.Content = fmt::format("{:.0f}s", std::ceil(std::max(0.0f, remaining)));
  UpdateInteractivity();
}

Task<> ItemButton::Use() {
  itemBar->Hide();
  ItemResponse response;
  // The error is caught here so that Show() below is still reached. Otherwise the bar would stay
  // hidden and OnClick() would ignore further taps.
  try {
    response = co_await App::Views().OnItemClicked(itemId);
  } catch (const std::exception& error) {
    Base::Console::Error("The item \"{}\" could not be used: {}", itemId, error.what());
  }
  if (response.Used) {
    cooldownFunc = std::move(response.Cooldown);
    GameAnalytics::ItemUsed(itemId);
    App::Player().UseItemById(itemId);
    UpdateButton();
  }
  itemBar->Show();
}

Task<> ItemButton::OfferOneMore() {
  constexpr auto Title = "Out of stock!";

  const auto& items = App::Config().PlayerConfig().Items;
  const auto item = std::ranges::find(items, itemId, &ItemConfig::Id);
  if (item == items.end()) co_return;
  // An item whose price was refused, and that the bundled configuration doesn't price, is not sold.
  const std::optional<int> price = item->Cost;
  if (!price) co_return;

  const int cost = *price;
  const int coins = App::Player().Coins();
  if (coins < cost) {
    co_await OverTheLevel(
        Tell(Title, "You don't have enough coins to purchase more of this item. Check the shop later."));
  } else {
    const bool confirmed = co_await OverTheLevel(Ask(
        Title,
        fmt::format("Do you want to purchase an extra one for {} coins?\nYou currently have {} coins.", cost, coins)));
    // The coins were read before the question was put, so TryPay() has the last word, and the item
    // is added only once it is paid for.
    if (confirmed && App::Player().TryPay(cost)) App::Player().AddItems(itemId, 1);
  }
  UpdateButton();
}

}  // namespace UI
