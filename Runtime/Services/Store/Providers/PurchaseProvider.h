#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "API/Store/ExtensionPoints.h"
#include "Runtime/Services/Store/Cache/StoreCache.h"
#include "Runtime/Services/Store/Providers/ClaimProductOrderProvider.h"
#include "Runtime/Services/Store/Providers/PurchaseIapProvider.h"
#include "Runtime/Services/Store/Providers/PurchaseUsingCurrencyProvider.h"
#include "Runtime/Services/Store/Providers/Utils/Gift.h"
#include "Runtime/Services/Store/Webhooks/WebhookNotifier.h"

namespace Corvana::Platform::Store {

/// Takes the payment and gives the content, then tells the service. A refusal there takes nothing back. Content that
/// can't be given fails the purchase: a real-money one stays open, and a currency one is given back. Every failure
/// that comes once the player has anything of the purchase, told through its gift, carries `Errors::ContentGivenKey`.
class IPurchaseProvider {
 public:
  virtual ~IPurchaseProvider() = default;

  /// Validates the product first. The gift is the whole purchase's, which a top-up may have given to already.
  virtual void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure,
                   const Gift& gift) = 0;
  virtual void Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                   Callback<Error> failure, const Gift& gift) = 0;
  /// Gives an order that the service holds open the content of its product, unless it was given before, and then
  /// claims it. An order that can't be given is not claimed, so that the service keeps it until it is: the content goes
  /// to the player before the service lets go of the order. `success` has what the claim granted.
  virtual void ClaimPending(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) = 0;
  virtual void Dispose() = 0;
};

/// The notifier may be null.
class PurchaseProvider final : public IPurchaseProvider, public std::enable_shared_from_this<PurchaseProvider> {
 public:
  PurchaseProvider(std::shared_ptr<ICharger> currencyCharger,
                   std::shared_ptr<IClaimProductOrderProvider> claimProductOrderProvider,
                   std::shared_ptr<IContentGiver> contentGiver,
                   std::shared_ptr<IPurchaseIapProvider> purchaseIapProvider,
                   std::shared_ptr<IPurchaseUsingCurrencyProvider> purchaseUsingCurrencyProvider,
                   std::shared_ptr<IStoreCache> cache, std::shared_ptr<IPlatformThreading> threading,
                   std::shared_ptr<IWebhookNotifier> webhookNotifier)
      : currencyCharger(std::move(currencyCharger)),
        claimProductOrderProvider(std::move(claimProductOrderProvider)),
        contentGiver(std::move(contentGiver)),
        purchaseIapProvider(std::move(purchaseIapProvider)),
        purchaseUsingCurrencyProvider(std::move(purchaseUsingCurrencyProvider)),
        cache(std::move(cache)),
        threading(std::move(threading)),
        webhookNotifier(std::move(webhookNotifier)) {}

  /// Gives the real-money provider's late purchases. Call once, after construction.
  void Listen();

  void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure, const Gift& gift) override;
  void Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success, Callback<Error> failure,
           const Gift& gift) override;
  void ClaimPending(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) override;
  void Dispose() override { purchaseIapProvider->Dispose(); }

 private:
  struct Sale {
    struct Product Product;
    PurchaseParams Params;
    Callback<Content> Success;
    /// Every failure of the sale, through its gift.
    Callback<Error> Failure;
    class Gift Gift;
  };

  void BuyWithMoney(const Sale& sale);
  /// Throws when the content can't be given, so that the payment's transaction stays open.
  void DeliverAndClaim(const Sale& sale, IReadOnlyIapOrder& order);
  /// Gives a payment that no purchase waited for the content of the product that it was started for. Throws when that
  /// can't be known or given, which keeps the transaction open.
  void DeliverLate(const Purchases::Purchase& purchase);
  [[nodiscard]] Product ProductPaidFor(const Purchases::Purchase& purchase) const;
  void Claim(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure);
  void BuyWithCurrency(const Sale& sale);
  [[nodiscard]] std::optional<Error> Charge(const Sale& sale);
  /// The content of the catalogue's real-money product that the order names. Throws when there is none.
  [[nodiscard]] Content ContentOf(IReadOnlyIapOrder& order) const;
  /// Gives a payment that the phone's store delivered its content once, whatever the phone's store or the service
  /// repeat. The gift is given once the giver has returned, or when the order was given before.
  void GivePayment(IReadOnlyIapOrder& order, IReadOnlyContent& content, const Gift& gift);
  void LowerSupply(IReadOnlyProduct& product);

  const std::shared_ptr<ICharger> currencyCharger;
  const std::shared_ptr<IClaimProductOrderProvider> claimProductOrderProvider;
  const std::shared_ptr<IContentGiver> contentGiver;
  const std::shared_ptr<IPurchaseIapProvider> purchaseIapProvider;
  const std::shared_ptr<IPurchaseUsingCurrencyProvider> purchaseUsingCurrencyProvider;
  const std::shared_ptr<IStoreCache> cache;
  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IWebhookNotifier> webhookNotifier;
};

}  // namespace Corvana::Platform::Store
