/*
 * Takes a purchase from the intention declared to the service, through the payment in billing, to
 * one order or error. A flag admits one purchase at a time, and a weak reference to its checkout
 * marks the one that may still end. A payment can arrive through the callback given to billing or
 * through the pending-purchase event, and both lead to the same completion, where the first to end
 * the checkout wins. Payments that match no waiting checkout go to the late-purchase handler.
 */
#include "Runtime/Services/Store/Providers/PurchaseIapProvider.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "API/Store/Errors.h"
#include "Runtime/Services/Store/Cache/OpenPurchases.h"
#include "Runtime/Services/Store/CustomPayloadKeys.h"
#include "base/Console.h"

namespace Corvana::Platform::Store {

PurchaseIapProvider::PurchaseIapProvider(std::shared_ptr<IPlatformIdentification> identification,
                                         std::shared_ptr<IAnalyticsSender> analyticsSender,
                                         const std::shared_ptr<Purchases::IPurchasesInternal>& purchases,
                                         std::shared_ptr<IPlatformLogger> logger,
                                         std::shared_ptr<IPurchaseIapHandler> handler,
                                         std::shared_ptr<IPlatformThreading> threading)
    : identification(std::move(identification)),
      analyticsSender(std::move(analyticsSender)),
      purchases(purchases),
      logger(std::move(logger)),
      handler(std::move(handler)),
      threading(std::move(threading)),
      pendingSubscription(purchases->PendingPurchaseSucceeded(
          [this](const Purchases::Purchase& purchase) { OnPendingPurchase(purchase); })) {}

// The subscription check comes before any event. A purchase refused because another is pending has
// already been reported as started.
void PurchaseIapProvider::BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params,
                                     Callback<IapOrder> success, Callback<Error> failure) {
  if (product.IsSubscription) return Notify(failure, Errors::SubscriptionsNotSupported);
  const std::string sku = product.Price.Sku.value_or("");
  analyticsSender->BuyProductStarted(sku, params.AnalyticsPlacement, product.Id);
  if (isIapPendingInSession) {
    analyticsSender->ConcurrentIapNotAllowed(sku, product.Id);
    return Notify(failure, Errors::ConcurrentIapPurchaseNotAllowed);
  }
  // Set before the service is asked, so that a second purchase is refused while the intention is
  // still being declared.
  SetPending(true);
  logger->LogDebug("Declaring Intent to buy product: {0}, SKU: {1}.", product.Id, sku);
  // The event tells that the intention was declared, not that the service took it: a refusal follows it.
  analyticsSender->CreateIntentionToBuySucceeded(sku, product.Id);

  const auto checkout = std::make_shared<Checkout>(product.Id, sku, std::move(success), std::move(failure));
  const auto accepted = [self = shared_from_this(), checkout, params] { self->Pay(checkout, params); };
  const auto refused = [self = shared_from_this(), checkout](const Error& error) {
    // No checkout waits for billing yet, so clearing the flag is enough and TryEnd has no part in
    // it.
    self->SetPending(false);
    self->analyticsSender->CreateIntentionToBuyFailed(checkout->Sku, checkout->ProductId, error.Code, error.Message);
    Notify(checkout->Failure, error);
  };
  handler->IntentToBuy(product, sku, accepted, refused);
}

void PurchaseIapProvider::Pay(const std::shared_ptr<Checkout>& checkout, const PurchaseParams& params) {
  // Must precede the call to billing, since a payment is matched and ended through this reference.
  buyCompletion = checkout;
  const Base::TextMap payload = Payload(checkout->ProductId, params);
  // The key is there: Payload puts it in first, and the app's metadata can replace its value but
  // not remove it.
  checkout->PayloadProductId = *payload.Find(CustomPayloadKeyProductId);
  // The record serves payments that billing gives back without their payload.
  const bool isKept = OpenPurchases::Start(checkout->Sku, checkout->ProductId);
  analyticsSender->IapStarted(checkout->Sku, checkout->ProductId, params.AnalyticsPlacement);
  const auto paid = [self = shared_from_this(), checkout](const Purchases::Purchase& purchase) {
    self->analyticsSender->IapSucceeded(purchase.Sku, checkout->ProductId, purchase.OrderId);
    self->Complete(checkout, purchase);
  };
  const auto failed = [self = shared_from_this(), checkout](const Purchases::PurchaseError& cause) {
    // Billing also fails a payment whose content could not be given, which has had its answer then.
    if (checkout->Stage == Checkout::Stage::Answered) return;
    OpenPurchases::Answered(checkout->Sku, cause.Error);
    const Error error =
        Errors::PurchaseFailed.WithMetadata({{"error", cause.Reason.empty() ? cause.ToString() : cause.Reason}});
    self->analyticsSender->IapFailed(checkout->Sku, checkout->ProductId, "", error.Code, error.Message);
    if (!self->TryEnd(checkout)) return;
    checkout->Stage = Checkout::Stage::Answered;
    Notify(checkout->Failure, error);
  };
  // A payment that comes at a later start could not be told from one of another product of its SKU.
  if (!isKept) return failed({Purchases::PurchaseErrorType::PaymentFailed, "The purchase could not be saved."});
  const auto billing = purchases.lock();
  if (!billing) return failed({Purchases::PurchaseErrorType::NotInitialized, "The SDK was shut down."});
  billing->Buy({checkout->Sku, ValueOf(params.AnalyticsPlacement), payload}, std::nullopt, paid, failed);
}

Base::TextMap PurchaseIapProvider::Payload(const std::string& productId, const PurchaseParams& params) const {
  Base::TextMap payload{{CustomPayloadKeyProductId, productId},
                        {CustomPayloadKeyTenantId, identification->TenantId()},
                        {CustomPayloadKeyAccountId, identification->Player().AccountId}};
  // Applied last, so the app's metadata wins over the three built-in keys.
  for (const auto& [key, value] : params.CustomMetadata.value_or(Base::TextMap())) payload.Set(key, value);
  return payload;
}

void PurchaseIapProvider::OnPendingPurchase(const Purchases::Purchase& purchase) {
  if (purchase.Sku.empty()) return logger->LogError("IAP purchase event got a null response");
  if (const auto checkout = buyCompletion.lock(); checkout && IsPaymentOf(*checkout, purchase)) {
    return Complete(checkout, purchase);
  }
  logger->LogWarning("IAP Purchase Event completed for sku that was never request: {0}", purchase.Sku);
  // Throwing is what leaves the transaction open. A plain return would let it be finished with
  // nothing given.
  if (!latePurchase) throw std::runtime_error(fmt::format("Nothing gives the late purchase of {}.", purchase.Sku));
  latePurchase(purchase);
}

void PurchaseIapProvider::Complete(const std::shared_ptr<Checkout>& checkout, const Purchases::Purchase& purchase) {
  // Ends the checkout first, which clears the pending flag, so `success` may itself start the next
  // purchase.
  if (!TryEnd(checkout)) return;
  checkout->Stage = Checkout::Stage::Granting;
  try {
    Notify(checkout->Success, IapOrder{{.ProductId = checkout->ProductId}, purchase.OrderId, purchase.Sku});
  } catch (...) {
    // Set before the exception goes on to billing, which then reports the payment as failed. That
    // report finds the checkout Answered and returns, so `failure` isn't called twice.
    checkout->Stage = Checkout::Stage::Answered;
    const std::string reason = Base::MessageOf(std::current_exception());
    Notify(checkout->Failure, Errors::PurchaseFailed.WithMetadata({{"error", reason}}));
    throw;  // The transaction stays open.
  }
  checkout->Stage = Checkout::Stage::Answered;
}

bool PurchaseIapProvider::IsPaymentOf(const Checkout& checkout, const Purchases::Purchase& payment) {
  if (checkout.Sku != payment.Sku) return false;
  // If products A and B share a SKU and A waits, a payment whose payload names B is not A's and
  // goes to the late handler. One without a payload is taken as A's.
  const auto named = PayloadProductId(payment);
  return !named || *named == checkout.PayloadProductId;
}

bool PurchaseIapProvider::TryEnd(const std::shared_ptr<Checkout>& checkout) {
  // Ending resets the reference, so a second end finds it empty, or finds a newer purchase's
  // checkout, and changes nothing.
  if (buyCompletion.lock() != checkout) {
    logger->LogWarning(
        "Trying to set purchase completion results more than once. This is an unexpected behaviour and could either be "
        "due to library misuse or internal bug. It should be investigated.");
    return false;
  }
  buyCompletion.reset();
  SetPending(false);
  return true;
}

void PurchaseIapProvider::SetPending(bool isPending) {
  // The flag changes at once and the event is raised through a dispatch, so a listener should use
  // the value it is given: the flag may have changed again by then.
  if (std::exchange(isIapPendingInSession, isPending) == isPending) return;
  threading->Dispatch([self = shared_from_this(), isPending] { self->pendingChanged.Raise(isPending); }).Forget();
}

}  // namespace Corvana::Platform::Store
