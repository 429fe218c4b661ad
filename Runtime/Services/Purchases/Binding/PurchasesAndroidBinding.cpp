/*
 * Turns store requests into static Java calls and matches the text messages that come back to the
 * callbacks that wait for them. A request that can't start fails later through the main thread;
 * one that starts waits in initializations, in restores or in the single currentPurchase slot
 * until its message arrives. A payment that fits the waiting purchase is settled at once, with its
 * success callback as the grant, while others are raised as pending and stay open until Settle is
 * called. Retire fails all that still waits and makes later starts fail.
 */
#include "Runtime/Services/Purchases/Binding/PurchasesAndroidBinding.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Purchases {
namespace {

using enum PurchaseErrorType;

constexpr auto RestoreFailedReason = "Failed to restore purchases";
constexpr auto RetiredReason = "The SDK was shut down before the store answered.";
constexpr auto NotGrantedReason =
    "The purchase was paid but not granted, and is delivered again at the next start: {0}";

/// The entries that the store takes.
Base::TextMap Sendable(const Base::TextMap& payload) {
  Base::TextMap sent;
  for (const auto& [key, value] : payload) {
    // The waiting purchase keeps this filtered map too, so a payment is later compared with what
    // was really sent.
    if (!key.empty() && !value.empty()) sent.Set(key, value);
  }
  return sent;
}

Engine::JavaObject HashMapFromDictionary(const Base::TextMap& payload) {
  Engine::JavaObject map = Engine::JavaClass("java.util.HashMap").New();
  for (const auto& [key, value] : payload) map.Call("put", key, value);
  return map;
}

/// Answers those that wait now. One that a callback adds, or that follows a callback that throws, gets the next answer.
template <class Waiter>
void AnswerEach(std::deque<Waiter>& waiters, const auto& answer) {
  // The count is fixed at the start: with two waiters, if the first callback adds a third, only
  // the first two are answered. The empty check covers a callback that clears the queue meanwhile.
  for (auto left = waiters.size(); left > 0 && !waiters.empty(); --left) {
    const Waiter waiter = std::move(waiters.front());
    // Removed before it is answered, so a callback that throws isn't called again by the next
    // answer.
    waiters.pop_front();
    answer(waiter);
  }
}

void FailLater(Callback<PurchaseError> onFailure, PurchaseError error) {
  // Posting lets the caller's request return before its failure callback runs.
  Engine::MainThread::Post([onFailure = std::move(onFailure), error = std::move(error)] { Notify(onFailure, error); });
}

}  // namespace

std::shared_ptr<PurchasesAndroidBinding> PurchasesAndroidBinding::Create(std::shared_ptr<IPlatformLogger> logger) {
  auto binding = std::make_shared<PurchasesAndroidBinding>(std::move(logger));
  // The listener holds the binding weakly, so the caller must keep the returned pointer for
  // messages to arrive. Registration needs that shared owner, so it follows make_shared.
  BillingListener::CreateWithObserver(binding);
  return binding;
}

void PurchasesAndroidBinding::Settle(const Purchase& purchase, const Callback<Purchase>& grant) {
  // The store offers every open transaction to the successor, which would grant it a second time.
  if (isRetired) return;
  const auto self = shared_from_this();  // The callback may drop the SDK.
  if (!WasGranted(purchase)) {
    Notify(grant, purchase);
    // Recorded only once the grant has returned. If it throws, there is neither a record nor a
    // finish, and the transaction stays open for another try.
    granted.push_back(purchase);
  }
  // An order granted before skips the grant but is still finished, which closes a transaction
  // whose earlier finish failed.
  androidNative->CallStatic("FinishTransaction", {purchase.Sku});
}

void PurchasesAndroidBinding::Initialize(const std::vector<ProductConfiguration>& productsList,
                                         const std::vector<std::string>& enabledServices,
                                         std::int32_t /*startPurchaseTimeout*/, Callback<> onSuccess,
                                         Callback<PurchaseError> onFailure) {
  std::vector<std::string> skus;
  std::vector<std::string> consumables;
  for (const auto& [sku, type] : productsList) {
    skus.push_back(sku);
    if (type == ProductType::ConsumableInAppPurchase) consumables.push_back(sku);
  }
  const auto failure =
      TryToStart([&] { androidNative->CallStatic("Init", {activity, skus, consumables, enabledServices, false}); });
  if (failure) return FailLater(std::move(onFailure), {ProductsRetrievalFailed, *failure});
  // Several initializations may wait together; one products update answers them all.
  initializations.push_back({std::move(onSuccess), std::move(onFailure)});
  logger->LogDebug("Purchases Android initialized");
}

void PurchasesAndroidBinding::SetPlayerId(const std::string& playerId) {
  // A blank id or a retired binding makes this a silent no-op.
  if (!isRetired && !Base::IsBlank(playerId)) androidNative->CallStatic("SetCustomPlayerId", {playerId});
}

void PurchasesAndroidBinding::SetRetryPopupContent(const RetryPopupConfig& /*config*/) {
  logger->LogDebug("Retry config set, but it was not implemented on Android yet.");
}

void PurchasesAndroidBinding::BuyProduct(const PurchaseParams& params, Callback<Purchase> onSuccess,
                                         Callback<PurchaseError> onFailure) {
  Buy({params.Sku, std::move(onSuccess), std::move(onFailure)},
      [&] { androidNative->CallStatic("BuyProduct", {activity, params.Sku, params.PurchaseLocation}); });
}

void PurchasesAndroidBinding::BuySubscription(const PurchaseParams& params,
                                              const std::optional<std::string>& idToReplace,
                                              Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) {
  // Without an id to replace, the Java method still gets its fourth argument, as an empty value.
  const auto replaced = idToReplace ? Engine::JavaValue(*idToReplace) : Engine::JavaValue();
  Buy({params.Sku, std::move(onSuccess), std::move(onFailure)},
      [&] { androidNative->CallStatic("BuySubscription", {activity, params.Sku, params.PurchaseLocation, replaced}); });
}

void PurchasesAndroidBinding::RestorePurchases(Callback<std::vector<RestoredPurchase>> onSuccess,
                                               Callback<PurchaseError> onFailure) {
  const auto failure = TryToStart([this] { androidNative->CallStatic("RestorePurchases", {}); });
  // The exception's own text goes only to the log; the caller gets the fixed reason.
  if (failure) return FailLater(std::move(onFailure), {PurchaseRestoreFailed, RestoreFailedReason});
  restores.push_back({std::move(onSuccess), std::move(onFailure)});
}

std::optional<std::vector<ProductInfo>> PurchasesAndroidBinding::GetProductsList() const {
  const Engine::JavaValue answer = androidNative->CallStatic("GetProductsList", {});
  // Null when the answer holds anything but a string, which includes a method that returned
  // nothing.
  const auto* const text = std::get_if<std::string>(&answer);
  if (!text || Base::IsBlank(*text)) {
    logger->LogError("Purchases: products list not found.");
    return std::nullopt;
  }
  std::vector<ProductInfo> products;
  // In "A;a1;$1;USD;1000000;inapp|bad" the second entry is too short, so it is warned about and
  // left out, and one product remains. If no entry is valid, the result is an empty list, not
  // nullopt.
  for (const std::string_view entry : Base::Split(*text, '|')) {
    ProductInfo product = ProductInfo::DeserializeProductInfo(entry, *logger);
    if (product.IsValid()) products.push_back(std::move(product));
  }
  return products;
}

void PurchasesAndroidBinding::OnProductsUpdateFinished(const std::string& errorReason) {
  // An empty reason is the only sign of success.
  const bool success = errorReason.empty();
  logger->LogDebug("Purchases onProductsUpdateFinished success = {0} errorReason = {1}", Base::BoolText(success),
                   errorReason);
  ProductsUpdated({.Success = success, .ErrorMessage = errorReason});
}

void PurchasesAndroidBinding::OnPurchasesRestoreFinished(const std::string& resultString) {
  logger->LogDebug("Purchases OnPurchasesRestoreFinished {0}", resultString);
  const auto parsed = ParseRestoreResult(resultString);
  if (!parsed) logger->LogError("Purchases: malformed restore result '{0}'.", resultString);
  // The default result has Success false and no purchases, so a malformed text fails the waiters
  // and finishes no transaction.
  const RestoreEventArgs result = parsed.value_or(RestoreEventArgs());
  // The waiters get their purchases before any transaction is finished. A callback that throws
  // leaves this method early, and the transactions stay open.
  PurchasesRestored(result);
  for (const RestoredPurchase& purchase : result.RestoredPurchases) {
    androidNative->CallStatic("FinishTransaction", {purchase.Sku});
  }
}

void PurchasesAndroidBinding::OnPurchaseSuccess(const std::string& successString) {
  const auto answer = ParsePurchaseSuccess(successString);
  if (!answer) {
    logger->LogError("Purchases: malformed purchase success '{0}'.", successString);
    // No other answer may come, and a purchase that waits for ever would block all the rest.
    return PurchaseFinished(TransactionEventArgs::Failure("The store's answer could not be read."));
  }
  // A payment for another product, with another payload or for an order already granted must not
  // end the waiting purchase. If "gems" is awaited and "coins" is paid, "coins" is raised as
  // pending and "gems" goes on waiting.
  if (currentPurchase && IsPaymentOf(*currentPurchase, answer->ToPurchase()) && !WasGranted(answer->ToPurchase())) {
    PurchaseFinished(*answer);
  } else {
    pendingPurchaseSucceeded.Raise(answer->ToPurchase());
  }
}

void PurchasesAndroidBinding::OnPurchaseError(const std::string& errorString) {
  logger->LogDebug("Purchases onPurchaseFinished {0}", errorString);
  const auto error = ParsePurchaseError(errorString);
  if (!error) logger->LogError("Purchases: malformed purchase error '{0}'.", errorString);
  // Even an unreadable error ends the waiting purchase, with the raw text as its message and
  // PaymentFailed as its type, so the slot is freed for the next one.
  PurchaseFinished(error.value_or(TransactionEventArgs::Failure(errorString)));
}

void PurchasesAndroidBinding::OnException(const std::string& error) {
  logger->LogError("Purchases Exception: {0}", error);
}

void PurchasesAndroidBinding::ProductsUpdated(const PurchaseEventArgs& answer) {
  AnswerEach(initializations, [&answer](const auto& waiter) {
    if (answer.Success) return Notify(waiter.OnSuccess);
    Notify(waiter.OnFailure, PurchaseError{ProductsRetrievalFailed, answer.ErrorMessage});
  });
}

void PurchasesAndroidBinding::PurchasesRestored(const RestoreEventArgs& answer) {
  AnswerEach(restores, [&answer](const auto& waiter) {
    if (answer.Success) return Notify(waiter.OnSuccess, answer.RestoredPurchases);
    Notify(waiter.OnFailure, PurchaseError{PurchaseRestoreFailed, RestoreFailedReason});
  });
}

void PurchasesAndroidBinding::PurchaseFinished(const TransactionEventArgs& answer) {
  // The slot is emptied before any callback runs, so a callback can start the next purchase at
  // once.
  const auto purchase = std::exchange(currentPurchase, std::nullopt);
  // An answer that comes when nothing waits is dropped here.
  if (!purchase) return;
  if (!answer.Success) return Notify(purchase->OnFailure, answer.ToError());
  const auto self = shared_from_this();  // The callbacks may drop the SDK.
  try {
    Settle(answer.ToPurchase(), purchase->OnSuccess);
  } catch (...) {
    const std::string reason = fmt::format(NotGrantedReason, Base::MessageOf(std::current_exception()));
    logger->LogError("Purchases: {0}", reason);
    // PurchasePending rather than PaymentFailed tells the caller that the money was taken and that
    // the purchase may still arrive.
    Notify(purchase->OnFailure, PurchaseError{PurchasePending, reason});
  }
}

// Returns nullopt when the calls went through, and otherwise the reason. Only Java exceptions
// become a reason; others pass on to the caller.
std::optional<std::string> PurchasesAndroidBinding::TryToStart(const Callback<>& calls) const {
  if (isRetired) return RetiredReason;
  try {
    calls();
    return std::nullopt;
  } catch (const Engine::JavaException& exception) {
    logger->LogError("Purchases Exception: {0}", exception.what());
    return exception.what();
  }
}

void PurchasesAndroidBinding::Buy(WaitingPurchase purchase, const Callback<>& call) {
  // Taking the payload clears it even if this purchase is refused below, so it can't attach itself
  // to a later one.
  const Base::TextMap payload = Sendable(std::exchange(nextPayload, {}));
  purchase.Payload = payload;
  if (currentPurchase) {
    // This refusal reaches the callback before Buy returns, unlike a failed start, which is
    // posted.
    return Notify(purchase.OnFailure, PurchaseError{PaymentFailed, "Another purchase is in progress."});
  }
  const auto failure = TryToStart([&] {
    // The payload must be set ahead of the buy call to which it belongs. Both share one
    // TryToStart, so if setting it fails, nothing is bought.
    androidNative->CallStatic("SetCustomPayload", {HashMapFromDictionary(payload)});
    call();
  });
  if (failure) return FailLater(std::move(purchase.OnFailure), {PaymentFailed, *failure});
  // Only a purchase that has started takes the slot, so a failed start blocks nothing.
  currentPurchase = std::move(purchase);
}

bool PurchasesAndroidBinding::WasGranted(const Purchase& purchase) const {
  // Two payments without an order id can't be told apart, and both were paid for.
  return !purchase.OrderId.empty() && std::ranges::any_of(granted, [&purchase](const Purchase& given) {
    return given.Sku == purchase.Sku && given.OrderId == purchase.OrderId;
  });
}

bool PurchasesAndroidBinding::IsPaymentOf(const WaitingPurchase& waiting, const Purchase& payment) {
  if (waiting.Sku != payment.Sku) return false;
  // The parser leaves the payload empty when it is absent or unreadable, so the sku alone has to
  // decide then.
  if (payment.Payload.empty()) return true;
  // The store's map keeps no order.
  return payment.Payload.size() == waiting.Payload.size() &&
         std::ranges::all_of(waiting.Payload, [&payment](const auto& entry) {
           // Equal sizes plus a match for each waiting entry prove the maps equal: {a:1, b:2} fits
           // {b:2, a:1}, while {a:1} already fails on size.
           const std::string* const kept = payment.Payload.Find(entry.first);
           return kept && *kept == entry.second;
         });
}

void PurchasesAndroidBinding::Retire() {
  // Set before the waiters are answered, so a request made from now on is refused instead of
  // queued with nobody to answer it.
  isRetired = true;
  AnswerEach(initializations,
             [](const auto& waiter) { FailLater(waiter.OnFailure, {ProductsRetrievalFailed, RetiredReason}); });
  AnswerEach(restores,
             [](const auto& waiter) { FailLater(waiter.OnFailure, {PurchaseRestoreFailed, RestoreFailedReason}); });
  // Reported as PurchasePending because the store had taken the request and its outcome isn't
  // known yet.
  if (const auto purchase = std::exchange(currentPurchase, std::nullopt)) {
    FailLater(purchase->OnFailure, {PurchasePending, RetiredReason});
  }
}

}  // namespace Corvana::Platform::Purchases
