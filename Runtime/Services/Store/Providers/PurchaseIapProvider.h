#pragma once

#include <memory>
#include <string>

#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Store/Order.h"
#include "Runtime/Services/Purchases/IPurchasesInternal.h"
#include "Runtime/Services/Store/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Store/Handlers/PurchaseIapHandler.h"

namespace Corvana::Platform::Store {

/// Declares the intention to the service, then pays in the phone's store. One purchase at a time.
class IPurchaseIapProvider {
 public:
  virtual ~IPurchaseIapProvider() = default;

  /// Raised on the main thread.
  [[nodiscard]] virtual Base::Event<bool>& OnIapPendingInSessionChanged() = 0;
  [[nodiscard]] virtual bool IsIapPendingInSession() const = 0;
  /// The transaction is finished when `success` returns. If it throws, the transaction stays open and `failure` has
  /// the answer.
  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<IapOrder> success,
                          Callback<Error> failure) = 0;
  /// Takes the payments that complete while no purchase of their SKU waits, late or at a later start. Its transaction
  /// is finished when the handler returns; until there is a handler, or when it throws, the transaction stays open.
  virtual void OnLatePurchase(Callback<Purchases::Purchase> handler) = 0;
  /// Stops listening to billing.
  virtual void Dispose() = 0;
};

class PurchaseIapProvider final : public IPurchaseIapProvider,
                                  public std::enable_shared_from_this<PurchaseIapProvider> {
 public:
  PurchaseIapProvider(std::shared_ptr<IPlatformIdentification> identification,
                      std::shared_ptr<IAnalyticsSender> analyticsSender,
                      const std::shared_ptr<Purchases::IPurchasesInternal>& purchases,
                      std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IPurchaseIapHandler> handler,
                      std::shared_ptr<IPlatformThreading> threading);

  [[nodiscard]] Base::Event<bool>& OnIapPendingInSessionChanged() override { return pendingChanged; }
  [[nodiscard]] bool IsIapPendingInSession() const override { return isIapPendingInSession; }
  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<IapOrder> success,
                  Callback<Error> failure) override;
  void OnLatePurchase(Callback<Purchases::Purchase> handler) override { latePurchase = std::move(handler); }
  void Dispose() override { pendingSubscription.Reset(); }

 private:
  struct Checkout {
    enum class Stage { Paying, Granting, Answered };

    std::string ProductId;
    std::string Sku;
    Callback<IapOrder> Success;
    Callback<Error> Failure;
    Stage Stage = Stage::Paying;
    /// The product id that its payload names, which the app's metadata may have replaced.
    std::string PayloadProductId;
  };

  void Pay(const std::shared_ptr<Checkout>& checkout, const PurchaseParams& params);
  [[nodiscard]] Base::TextMap Payload(const std::string& productId, const PurchaseParams& params) const;
  void OnPendingPurchase(const Purchases::Purchase& purchase);
  /// By its SKU, and by the product that its payload names where billing gave that back: another product of the SKU,
  /// whose payment was pending, may be paid meanwhile.
  [[nodiscard]] static bool IsPaymentOf(const Checkout& checkout, const Purchases::Purchase& payment);
  void Complete(const std::shared_ptr<Checkout>& checkout, const Purchases::Purchase& purchase);
  /// False when that checkout has had its outcome.
  [[nodiscard]] bool TryEnd(const std::shared_ptr<Checkout>& checkout);
  void SetPending(bool isPending);

  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IAnalyticsSender> analyticsSender;
  /// Weak, because billing holds this provider while a payment waits.
  const std::weak_ptr<Purchases::IPurchasesInternal> purchases;
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IPurchaseIapHandler> handler;
  const std::shared_ptr<IPlatformThreading> threading;
  Base::Event<bool> pendingChanged;
  Callback<Purchases::Purchase> latePurchase;
  /// The checkout that waits for billing, whose callbacks own it.
  std::weak_ptr<Checkout> buyCompletion;
  bool isIapPendingInSession = false;
  /// Last, because billing hands over what it has queued as soon as it is subscribed to.
  Base::Subscription pendingSubscription;
};

}  // namespace Corvana::Platform::Store
