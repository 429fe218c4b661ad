#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Purchases/Purchase.h"
#include "API/Purchases/PurchasesOptions.h"
#include "Runtime/Services/Purchases/Binding/ProductInfo.h"
#include "base/Event.h"

namespace Corvana::Platform::Purchases {

using RestoredPurchase = Purchase;

/// What the billing client needs of a phone's store. Each operation with callbacks answers once. Main thread only.
class IPurchasesNativeBinding {
 public:
  virtual ~IPurchasesNativeBinding() = default;

  /// Raised for a payment that no purchase waits for. Its transaction stays open until it is settled.
  [[nodiscard]] virtual Base::Event<const Purchase&>& PendingPurchaseSucceeded() = 0;
  /// Calls `grant`, unless this order was granted before, and finishes the transaction, unless `grant` throws.
  virtual void Settle(const Purchase& purchase, const Callback<Purchase>& grant) = 0;

  virtual void Initialize(const std::vector<ProductConfiguration>& productsList,
                          const std::vector<std::string>& enabledServices, std::int32_t startPurchaseTimeout,
                          Callback<> onSuccess, Callback<PurchaseError> onFailure) = 0;
  virtual void SetPlayerId(const std::string& playerId) = 0;
  virtual void SetStartPurchaseTimeout(std::int32_t timeoutInSeconds) = 0;
  virtual void SetRetryPopupContent(const RetryPopupConfig& config) = 0;

  /// For the purchase that follows.
  virtual void SetPayload(const Base::TextMap& payload) = 0;
  virtual void BuyProduct(const PurchaseParams& params, Callback<Purchase> onSuccess,
                          Callback<PurchaseError> onFailure) = 0;
  virtual void BuySubscription(const PurchaseParams& params, const std::optional<std::string>& idToReplace,
                               Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) = 0;

  virtual void RestorePurchases(Callback<std::vector<RestoredPurchase>> onSuccess,
                                Callback<PurchaseError> onFailure) = 0;
  [[nodiscard]] virtual std::optional<std::vector<ProductInfo>> GetProductsList() const = 0;
};

}  // namespace Corvana::Platform::Purchases
