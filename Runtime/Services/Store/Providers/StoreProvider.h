/*
 * Joins the store's cached data with the providers that make purchases. Requests go through the
 * handler, and their answers land in the cache, which the two plain getters read without asking
 * the service. The purchase providers come ready-made in a PurchaseProviders value and are only
 * handed out here. Store creates the whole set, and the cache it passes in is the one that the
 * purchase providers use too.
 */
#pragma once

#include <memory>
#include <utility>

#include "Runtime/Services/Store/Handlers/StoreHandler.h"
#include "Runtime/Services/Store/Providers/AttemptPurchaseProvider.h"

namespace Corvana::Platform::Store {

/// Keeps the catalogue and the open orders in the cache; a request that fails leaves them as they were.
class IStoreProvider {
 public:
  virtual ~IStoreProvider() = default;

  [[nodiscard]] virtual std::shared_ptr<IAttemptPurchaseProvider> AttemptPurchaseProvider() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IPurchaseProvider> PurchaseProvider() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IPurchaseUsingCurrencyProvider> PurchaseUsingCurrencyProvider() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IClaimProductOrderProvider> ClaimProductOrderProvider() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IPurchaseIapProvider> PurchaseIapProvider() const = 0;

  // The success callback runs after the cache holds the new catalogue, so GetStoreContent agrees
  // with what it is given.
  virtual void RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) = 0;
  // Reads the last catalogue from the cache and starts no request.
  [[nodiscard]] virtual SharedStoreContent GetStoreContent() const = 0;
  virtual void RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) = 0;
  // The orders of the last request that succeeded, which may have been claimed since.
  [[nodiscard]] virtual PendingOrders GetPendingOrders() const = 0;
  /// Those that match a product are kept, and applied to every later catalogue too.
  virtual void SetLocalizedPrices(const PricesBySku& prices) = 0;
};

// Groups the providers so that the StoreProvider constructor takes them as one argument. Their
// order of creation matters in Store::CreateProviders, as Purchase is built from Claim, Iap and
// UsingCurrency, and Attempt from Purchase.
struct PurchaseProviders {
  std::shared_ptr<IAttemptPurchaseProvider> Attempt;
  std::shared_ptr<IPurchaseProvider> Purchase;
  std::shared_ptr<IPurchaseUsingCurrencyProvider> UsingCurrency;
  std::shared_ptr<IClaimProductOrderProvider> Claim;
  std::shared_ptr<IPurchaseIapProvider> Iap;
};

// Has to be owned by a shared_ptr, since RequestStoreContent calls shared_from_this, which throws
// std::bad_weak_ptr otherwise.
class StoreProvider final : public IStoreProvider, public std::enable_shared_from_this<StoreProvider> {
 public:
  StoreProvider(std::shared_ptr<IAnalyticsSender> analyticsSender, std::shared_ptr<IPlatformLogger> logger,
                std::shared_ptr<IStoreCache> cache, std::shared_ptr<IStoreHandler> handler, PurchaseProviders providers,
                std::shared_ptr<IStoreEncoder> encoder)
      : analyticsSender(std::move(analyticsSender)),
        logger(std::move(logger)),
        cache(std::move(cache)),
        handler(std::move(handler)),
        providers(std::move(providers)),
        encoder(std::move(encoder)) {}

  // Inside this class the getters hide the classes of the same names, so a plain PurchaseProvider
  // here means the function. The signatures use the interface names, which aren't hidden.
  [[nodiscard]] std::shared_ptr<IAttemptPurchaseProvider> AttemptPurchaseProvider() const override {
    return providers.Attempt;
  }
  [[nodiscard]] std::shared_ptr<IPurchaseProvider> PurchaseProvider() const override { return providers.Purchase; }
  [[nodiscard]] std::shared_ptr<IPurchaseUsingCurrencyProvider> PurchaseUsingCurrencyProvider() const override {
    return providers.UsingCurrency;
  }
  [[nodiscard]] std::shared_ptr<IClaimProductOrderProvider> ClaimProductOrderProvider() const override {
    return providers.Claim;
  }
  [[nodiscard]] std::shared_ptr<IPurchaseIapProvider> PurchaseIapProvider() const override { return providers.Iap; }
  void RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) override;
  [[nodiscard]] SharedStoreContent GetStoreContent() const override { return cache->StoreContent(); }
  void RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) override;
  [[nodiscard]] PendingOrders GetPendingOrders() const override { return cache->PendingOrders(); }
  void SetLocalizedPrices(const PricesBySku& prices) override;

 private:
  // Stores the decoded catalogue first, then reports it to analytics, and puts the kept prices
  // into it last.
  void TakeContent(const Models::StoreContent& model);

  const std::shared_ptr<IAnalyticsSender> analyticsSender;
  const std::shared_ptr<IPlatformLogger> logger;
  // Shared with the purchase providers, so a supply that a sale lowered shows in the catalogue
  // read from here.
  const std::shared_ptr<IStoreCache> cache;
  const std::shared_ptr<IStoreHandler> handler;
  const PurchaseProviders providers;
  const std::shared_ptr<IStoreEncoder> encoder;
};

}  // namespace Corvana::Platform::Store
