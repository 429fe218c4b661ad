#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Core/IPlatformService.h"
#include "API/Purchases/Product.h"
#include "API/Purchases/Purchase.h"
#include "API/Purchases/PurchaseError.h"
#include "base/Event.h"

namespace Corvana::Platform::Purchases {

namespace Detail {
/// A success callback that can be called without the Purchase, and not with it.
template <class F>
concept OnlyWithoutPurchase = std::is_convertible_v<F, Callback<>> && !std::is_convertible_v<F, Callback<Purchase>>;
}  // namespace Detail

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

  // The two deprecated forms take only what can't be given the Purchase, so that a callable that fits the current forms
  // (a generic lambda among them) never makes a call ambiguous.
  template <class OnSuccess>
  [[deprecated(
      "Buy(PurchaseParams, Action, Action<PurchaseError>) has been deprecated. Use Buy(PurchaseParams, "
      "Action<Purchase>, Action<PurchaseError>) instead")]]
  void Buy(const PurchaseParams& params, OnSuccess onSuccess, Callback<PurchaseError> onFailure)
    requires Detail::OnlyWithoutPurchase<OnSuccess>
  {
    Buy(params, IgnoringPurchase(std::move(onSuccess)), std::move(onFailure));
  }

  template <class OnSuccess>
  [[deprecated(
      "BuyAndReplace(PurchaseParams, string, Action, Action<PurchaseError>) has been deprecated. Use "
      "BuyAndReplace(PurchaseParams, string, Action<Purchase>, Action<PurchaseError>) instead")]]
  void BuyAndReplace(const PurchaseParams& params, const std::optional<std::string>& replacedSku, OnSuccess onSuccess,
                     Callback<PurchaseError> onFailure)
    requires Detail::OnlyWithoutPurchase<OnSuccess>
  {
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
