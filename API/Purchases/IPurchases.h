#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Core/IPlatformService.h"
#include "API/Purchases/Product.h"
#include "API/Purchases/Purchase.h"
#include "API/Purchases/PurchaseError.h"
#include "base/Event.h"

namespace Corvana::Platform::Purchases {

/// In-app billing. Main thread only.
///
/// A transaction is finished when the callback or handler that was given its Purchase returns, so save the goods before
/// that. If it throws, the transaction stays open and the store delivers it again at the next start; a Buy whose
/// success callback threw is then answered once more, through its failure callback, with PurchasePending.
class IPurchases : public IPlatformService {
 public:
  /// For payments that complete while no Buy waits for them. Those that found no handler go to the next one that
  /// subscribes, before this call returns.
  virtual Base::Subscription PendingPurchaseSucceeded(Callback<Purchase> handler) = 0;

  /// One at a time: while a purchase waits, another fails at once with PaymentFailed.
  void Buy(const PurchaseParams& params, Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) {
    BuyAndReplace(params, std::nullopt, std::move(onSuccess), std::move(onFailure));
  }

  /// Only a subscription replaces anything.
  virtual void BuyAndReplace(const PurchaseParams& params, const std::optional<std::string>& replacedSku,
                             Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) = 0;

  [[deprecated(
      "Buy(PurchaseParams, Action, Action<PurchaseError>) has been deprecated. Use Buy(PurchaseParams, "
      "Action<Purchase>, Action<PurchaseError>) instead")]]
  void Buy(const PurchaseParams& params, Callback<> onSuccess, Callback<PurchaseError> onFailure) {
    Buy(params, IgnoringPurchase(std::move(onSuccess)), std::move(onFailure));
  }

  [[deprecated(
      "BuyAndReplace(PurchaseParams, string, Action, Action<PurchaseError>) has been deprecated. Use "
      "BuyAndReplace(PurchaseParams, string, Action<Purchase>, Action<PurchaseError>) instead")]]
  void BuyAndReplace(const PurchaseParams& params, const std::optional<std::string>& replacedSku, Callback<> onSuccess,
                     Callback<PurchaseError> onFailure) {
    BuyAndReplace(params, replacedSku, IgnoringPurchase(std::move(onSuccess)), std::move(onFailure));
  }

  virtual void RestorePurchases(Callback<std::vector<Purchase>> onSuccess, Callback<PurchaseError> onFailure) = 0;

  /// Until billing is ready, the list that an earlier start stored, or nothing.
  [[nodiscard]] virtual std::optional<std::vector<Product>> GetProductsList() const = 0;

 private:
  static Callback<Purchase> IgnoringPurchase(Callback<> callback) {
    return [callback = std::move(callback)](const Purchase&) { Notify(callback); };
  }
};

}  // namespace Corvana::Platform::Purchases
