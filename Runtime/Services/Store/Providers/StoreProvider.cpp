/*
 * Requests the catalogue and the open orders, and writes the answers to the cache before the
 * caller hears of them. Localized prices arrive separately from the catalogue, so whichever comes
 * second is joined to the first.
 */
#include "Runtime/Services/Store/Providers/StoreProvider.h"

#include <string>

namespace Corvana::Platform::Store {

void StoreProvider::RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) {
  // Keeps this object alive until the answer comes. The caller gets the cached catalogue, with the
  // kept prices already in it, not the raw model.
  const auto take = [self = shared_from_this(), success = std::move(success)](const Models::StoreContent& model) {
    self->TakeContent(model);
    Notify(success, self->GetStoreContent());
  };
  handler->RequestStoreContent(take, std::move(failure));
}

void StoreProvider::RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) {
  logger->LogDebug("Requesting PendingOrders from server.");
  // Needs the cache alone, so it doesn't keep the whole provider alive.
  const auto take = [cache = cache, success = std::move(success)](const PendingOrders& orders) {
    cache->SetPendingOrders(orders);
    Notify(success, orders);
  };
  handler->RequestPendingOrders(take, std::move(failure));
}

void StoreProvider::SetLocalizedPrices(const PricesBySku& prices) {
  // An empty set leaves the prices kept earlier as they are.
  if (prices.empty()) return logger->LogWarning("Missing localized prices for products.");
  // Prices for a, b and c against a catalogue that sells a and b for real money leave a and b
  // kept.
  PricesBySku matched;
  for (Product& product : cache->EditStoreContent().Products) {
    if (!product.IsIap()) continue;
    const std::string& sku = *product.Price.Sku;  // NOLINT(bugprone-unchecked-optional-access): IsIap says it is there.
    logger->LogInfo("Loading localized prices for product {0} with {1} price SKU.", product.Id, sku);
    if (const LocalizedPrice* const price = prices.Find(sku)) {
      matched.Set(sku, *price);
      product.LocalizedPrice = *price;
    } else {
      logger->LogWarning("Store content product {0} does not have localized price", sku);
    }
  }
  cache->SetLocalizedPrices(std::move(matched));
}

void StoreProvider::TakeContent(const Models::StoreContent& model) {
  cache->SetStoreContent(encoder->ToEntity(model));
  analyticsSender->StoreContentUpdated(*cache->StoreContent());
  // The new products haven't been given the kept prices yet. The check avoids the warning about
  // missing prices when none have come so far.
  if (!cache->LocalizedPrices().empty()) SetLocalizedPrices(cache->LocalizedPrices());
}

}  // namespace Corvana::Platform::Store
