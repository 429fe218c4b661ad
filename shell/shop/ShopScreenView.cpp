#include "shell/shop/ShopScreenView.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "API/Core/ICorvanaPlatform.h"
#include "base/Console.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/storage/StoredSettings.h"
#include "shell/popups/Popups.h"
#include "shell/shop/CreditedOrders.h"
#include "shell/startup/Running.h"
#include "shell/util/Saturating.h"

namespace UI {

using namespace Engine;
using namespace Corvana::Platform::Purchases;

namespace {

std::vector<Product> StoreProducts() {
  const IPurchases* const billing = App::Sdk().Purchases();
  return billing ? billing->GetProductsList().value_or(std::vector<Product>()) : std::vector<Product>();
}

bool HasFullLives() { return App::Player().Lives() >= Metagame::MetagamePlayerCache::MaxLives; }

std::string PriceText(const std::vector<Product>& products, std::string_view sku) {
  const auto product = std::ranges::find(products, sku, &Product::Sku);
  return product != products.end() && product->Price != "$9,99" ? product->Price : "Get It!";
}

}  // namespace

void ShopScreenView::PurchaseSKU(const std::string& configSKU) {
  IPurchases* const billing = App::Sdk().Purchases();
  if (!billing || Application::Current().Info().Platform == RuntimePlatform::Editor) {
    return OnSuccessPurchase({.Sku = configSKU, .OrderId = Host::Current().NewGuid()});
  }
  // Billing would refuse a second one, and the player would be told of a failure beside the first one's success.
  if (const auto open = checkout.lock(); open && *open) {
    return Base::Console::Log("A purchase is in progress, so the tap on {} starts none.", configSKU);
  }
  const auto open = std::make_shared<bool>(true);
  checkout = open;
  billing->Buy(
      {.Sku = configSKU, .PurchaseLocation = "shop"},
      [open](const Purchase& purchase) {
        *open = false;
        OnSuccessPurchase(purchase);
      },
      [open](const PurchaseError& error) {
        *open = false;
        OnFailPurchase(error);
      });
}

Task<> ShopScreenView::ConfirmFullLifePurchase() {
  if (HasFullLives()) co_return;
  if (App::Player().Coins() < FullLifePrice) {
    co_await Tell("Error!", "You don't have enough coins right now.");
    co_return;
  }
  const bool confirmed =
      co_await Ask("Full Life", fmt::format("Do you want to refill your lives for {} coins?", FullLifePrice));
  // A life may have come back while the player was asked.
  if (!confirmed || HasFullLives() || !App::Player().TryPay(FullLifePrice)) co_return;
  App::Player().AddLives(Metagame::MetagamePlayerCache::MaxLives);
  co_await Tell("Success!", "Thank you! You replenished all your lives!");
}

void ShopScreenView::OnSuccessPurchase(const Purchase& purchase) {
  const auto& offers = App::Config().ShopConfig().CoinOffers;
  const auto offer = std::ranges::find(offers, purchase.Sku, &Metagame::SKUItem::SKU);
  if (offer == offers.end()) {
    throw std::out_of_range(
        fmt::format("The purchase of \"{}\" was not credited: the shop has no such offer.", purchase.Sku));
  }

  const bool isNew = CreditedOrders::TryAdd(purchase.Sku, purchase.OrderId);
  if (isNew) App::Player().AddCoins(offer->AmountCoins);
  if (!StoredSettings::Current().Flush()) {
    // Coins that the disk may never hold are not shown: the open transaction brings them at the next start.
    if (isNew) {
      App::Player().AddCoins(Utils::SaturatingNegate(offer->AmountCoins));
      CreditedOrders::TakeBack(purchase.Sku, purchase.OrderId);
      // Billing's failure that follows finds this popup up, and tells nothing of its own.
      OverTheLevel(Tell("Thank you!", "Your payment went through. Its coins arrive the next time the game starts."))
          .Forget();
    }
    throw std::runtime_error("The coins of a purchase are not saved yet.");
  }
  // A late payment may be told in a level.
  if (isNew) OverTheLevel(Tell("Success!", fmt::format("Thank you! You got {} coins!", offer->AmountCoins))).Forget();
}

void ShopScreenView::OnFailPurchase(const PurchaseError& error) {
  // Paid, or still being paid: the coins come with its transaction, which must not be paid again.
  if (error.Error == PurchaseErrorType::PurchasePending || error.Error == PurchaseErrorType::ProductAlreadyOwned) {
    return Tell("Thank you!", "Your payment is not complete yet. Its coins arrive as soon as it is.").Forget();
  }
  Tell("Error!", "Your purchase wasn't successful. Please try again later.").Forget();
}

void ShopScreenView::Refresh() {
  const std::vector<Product> products = StoreProducts();
  const auto& offers = App::Config().ShopConfig().CoinOffers;
  for (std::size_t index = 0; index < coinsSKUItems.size(); ++index) {
    ShopSKUItem& slot = *coinsSKUItems[index];
    slot.Object().SetActive(index < offers.size());
    if (index >= offers.size()) continue;
    const Metagame::SKUItem& offer = offers[index];
    slot.Setup(PriceText(products, offer.SKU), offer.AmountCoins, [sku = offer.SKU] { PurchaseSKU(sku); });
  }
  fullLifeItem.Setup(FullLifePrice, "Full Life", [] { ConfirmFullLifePurchase().Forget(); });
  fullLifeItem.SetAvailable(!HasFullLives());
  coinsLabel.Content = std::to_string(App::Player().Coins());
}

}  // namespace UI
