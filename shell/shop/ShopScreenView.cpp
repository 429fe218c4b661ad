#include "shell/shop/ShopScreenView.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/storage/StoredSettings.h"
#include "shell/popups/Popups.h"
#include "shell/startup/Running.h"

namespace UI {

using namespace Engine;

std::string ShopScreenView::PriceText(const std::optional<std::string>& storePrice) {
  return storePrice && *storePrice != "$9,99" ? *storePrice : "Get It!";
}

void ShopScreenView::PurchaseSKU(const std::string& configSKU) { OnSuccessPurchase(configSKU); }

Task<> ShopScreenView::ConfirmFullLifePurchase() {
  if (App::Player().Coins() < FullLifePrice) {
    co_await Tell("Error!", "You don't have enough coins right now.");
    co_return;
  }
  const bool confirmed =
      co_await Ask("Full Life", fmt::format("Do you want to refill your lives for {} coins?", FullLifePrice));
  if (!confirmed || !App::Player().TryPay(FullLifePrice)) co_return;
  App::Player().AddLives(Metagame::MetagamePlayerCache::MaxLives);
  co_await Tell("Success!", "Thank you! You replenished all your lives!");
}

void ShopScreenView::OnSuccessPurchase(std::string_view sku) {
  const auto& offers = App::Config().ShopConfig().CoinOffers;
  const auto offer = std::ranges::find(offers, sku, &Metagame::SKUItem::SKU);
  if (offer == offers.end()) {
    Base::Console::Error("The purchase of \"{}\" was not credited: the shop has no such offer.", sku);
    return;
  }
  App::Player().AddCoins(offer->AmountCoins);
  StoredSettings::Current().Flush();
  Tell("Success!", fmt::format("Thank you! You got {} coins!", offer->AmountCoins)).Forget();
}

void ShopScreenView::OnFailPurchase() {
  Tell("Error!", "Your purchase wasn't successful. Please try again later.").Forget();
}

void ShopScreenView::Refresh() {
  const auto& offers = App::Config().ShopConfig().CoinOffers;
  for (std::size_t index = 0; index < coinsSKUItems.size(); ++index) {
    ShopSKUItem& slot = *coinsSKUItems[index];
    slot.Object().SetActive(index < offers.size());
    if (index >= offers.size()) continue;
    const Metagame::SKUItem& offer = offers[index];
    slot.Setup(PriceText(std::nullopt), offer.AmountCoins, [sku = offer.SKU] { PurchaseSKU(sku); });
  }
  fullLifeItem.Setup(FullLifePrice, "Full Life", [] { ConfirmFullLifePurchase().Forget(); });
  coinsLabel.Content = std::to_string(App::Player().Coins());
}

}  // namespace UI
