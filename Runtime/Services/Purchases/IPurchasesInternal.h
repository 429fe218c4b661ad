#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/Purchases/IPurchases.h"
#include "API/Purchases/PurchasesOptions.h"

namespace Corvana::Platform::Purchases {

/// Billing as the builder and the store service drive it.
class IPurchasesInternal : public IPurchases {
 public:
  /// May be tried again after a failure.
  virtual void Initialize(const PurchasesOptions& options, const std::vector<std::string>& enabledServices,
                          Callback<> onSuccess, Callback<PurchaseError> onFailure) = 0;
  [[nodiscard]] bool IsInitialized() const override = 0;

  using IPurchases::Buy;
  virtual void Buy(const PurchaseParams& params, const std::optional<std::string>& replacedSku,
                   Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) = 0;

  using IPurchases::BuyAndReplace;
  void BuyAndReplace(const PurchaseParams& params, const std::optional<std::string>& replacedSku,
                     Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) final {
    Buy(params, replacedSku, std::move(onSuccess), std::move(onFailure));
  }
};

}  // namespace Corvana::Platform::Purchases
