#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Runtime/Services/Store/IStoreInternal.h"
#include "Runtime/Services/Store/InternalFacades.h"
#include "Runtime/Services/Store/Providers/StoreProvider.h"

namespace Corvana::Platform::Store {

class Store final : public IStoreInternal, public std::enable_shared_from_this<Store> {
 public:
  Store(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger)
      : threading(std::move(threading)), logger(std::move(logger)) {}

  void Initialize(const StoreOptions& options, const StoreDependencies& services) override;
  void RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) override;
  [[nodiscard]] SharedStoreContent GetStoreContent() const override;
  void RequestPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) override;
  [[nodiscard]] std::optional<std::vector<Order>> GetPendingOrders() const override;
  void ClaimPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) override;
  void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) override;
  void Buy(const std::optional<Product>& product, const PurchaseParams& params, Callback<Content> success,
           Callback<Error> failure) override;
  [[nodiscard]] bool IsInitialized() const override { return state == State::Initialized; }
  void Dispose() override;

 private:
  enum class State { NotInitialized, Initializing, Initialized, Disposed };

  /// A step of the initialization, called back later: once the store is disposed meanwhile, the initialization ends
  /// as not initialized in its place.
  template <class Step>
  auto UnlessDisposed(const StoreOptions& options, Step step);

  void CreateProviders(const StoreOptions& options, const StoreDependencies& services);
  void StartBilling(const StoreOptions& options, Purchases::IPurchasesInternal& purchases);
  void OnContentFailed(const StoreOptions& options, const Error& error);
  void OnBillingReady(const StoreOptions& options, const Purchases::IPurchases& purchases);
  void OnBillingFailed(const StoreOptions& options, const Purchases::PurchaseError& error);

  /// Logs and reports it when the store is not initialized.
  [[nodiscard]] bool CheckInitialized(const Callback<Error>& failure = {}) const;
  Task<> ClaimAll(std::vector<IapOrder> orders, Callback<std::vector<Order>> success, Callback<Error> failure);

  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IPlatformLogger> logger;
  std::shared_ptr<IStoreProvider> storeProvider;
  std::shared_ptr<IAttemptPurchase> attemptPurchase;
  std::shared_ptr<const IReadOnlyStoreCache> cache;
  State state = State::NotInitialized;
};

}  // namespace Corvana::Platform::Store
