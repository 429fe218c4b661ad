#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Services/Purchases/Binding/IPurchasesNativeBinding.h"
#include "Runtime/Services/Purchases/IPurchasesInternal.h"
#include "Runtime/Services/Purchases/PurchasesAnalyticsHelper.h"

namespace Corvana::Platform::Purchases {

/// The billing client. It must be owned by a shared pointer.
class Purchases final : public IPurchasesInternal, public std::enable_shared_from_this<Purchases> {
 public:
  /// Without a binding it makes Android's.
  Purchases(std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger,
            std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPurchasesNativeBinding> binding = nullptr);

  void Initialize(const PurchasesOptions& options, const std::vector<std::string>& enabledServices,
                  Callback<> onSuccess, Callback<PurchaseError> onFailure) override;
  [[nodiscard]] bool IsInitialized() const override { return isNativeInitialized; }

  Base::Subscription PendingPurchaseSucceeded(Callback<Purchase> handler) override;

  using IPurchasesInternal::Buy;
  void Buy(const PurchaseParams& params, const std::optional<std::string>& replacedSku, Callback<Purchase> onSuccess,
           Callback<PurchaseError> onFailure) override;
  void RestorePurchases(Callback<std::vector<Purchase>> onSuccess, Callback<PurchaseError> onFailure) override;
  [[nodiscard]] std::optional<std::vector<Product>> GetProductsList() const override;

 private:
  /// Fills productTypes, and returns the configurations that it took.
  [[nodiscard]] std::vector<ProductConfiguration> Configure(const std::vector<ProductConfiguration>& products);
  void OnNativeInitialized(const PurchasesOptions& options, const Callback<>& onSuccess);
  void SetPlayerId();
  void SetStartPurchaseTimeout(std::int32_t seconds);
  [[nodiscard]] std::vector<Product> NativeProducts() const;
  void HandlePendingPurchases(const Purchase& purchase);
  /// Refuses the operation while billing is not ready.
  [[nodiscard]] bool CanMakeOperations(const std::string& method, const Callback<PurchaseError>& onFailure) const;
  void Refuse(const PurchaseError& error, const Callback<PurchaseError>& onFailure) const;

  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IPlatformLogger> logger;
  PurchasesAnalyticsHelper analytics;
  const std::shared_ptr<IPurchasesNativeBinding> nativePurchases;
  bool isNativeInitialized = false;
  std::map<std::string, ProductType> productTypes;
  Base::Event<const Purchase&> pendingPurchaseProcessed;
  /// Their transactions are still open, so they are not lost with this process.
  std::vector<Purchase> unprocessedPendingPurchases;
  Base::Subscription pendingSubscription;
  Base::Subscription playerSubscription;
};

}  // namespace Corvana::Platform::Purchases
