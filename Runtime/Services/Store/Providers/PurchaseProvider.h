#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "API/Store/ExtensionPoints.h"
#include "Runtime/Services/Store/Cache/StoreCache.h"
#include "Runtime/Services/Store/Providers/ClaimProductOrderProvider.h"
#include "Runtime/Services/Store/Providers/PurchaseIapProvider.h"
#include "Runtime/Services/Store/Providers/PurchaseUsingCurrencyProvider.h"
#include "Runtime/Services/Store/Webhooks/WebhookNotifier.h"

namespace Corvana::Platform::Store {

/// Takes the payment and gives the content, then tells the service. A refusal there takes nothing back. Content that
/// can't be given fails the purchase: a real-money one stays open, and a currency one is given back. Every failure
/// that comes once the player has the content carries `Errors::ContentGivenKey`.
class IPurchaseProvider {
 public:
  virtual ~IPurchaseProvider() = default;

  /// Validates the product first.
  virtual void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) = 0;
  virtual void Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                   Callback<Error> failure) = 0;
  /// Gives what the service granted for a paid order, unless the order's content was given before. Returns the failure:
  /// what the giver threw, or that the order's record could not be saved after the gift.
  [[nodiscard]] virtual std::optional<Error> GiveClaimed(IReadOnlyIapOrder& order, IReadOnlyContent& content) = 0;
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

  void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) override;
  void Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
           Callback<Error> failure) override;
  [[nodiscard]] std::optional<Error> GiveClaimed(IReadOnlyIapOrder& order, IReadOnlyContent& content) override;
  void Dispose() override { purchaseIapProvider->Dispose(); }

 private:
  /// Whether the player has a purchase's content. Each failure of the purchase passes through Told, which says so once
  /// the content is given, so that no failure after a gift can leave it out. Copies share what they know.
  class Gift {
   public:
    void Given() const { *isGiven = true; }
    [[nodiscard]] Error Told(Error error) const;
    /// The failure callback, telling.
    [[nodiscard]] Callback<Error> Telling(Callback<Error> failure) const;

   private:
    std::shared_ptr<bool> isGiven = std::make_shared<bool>(false);
  };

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
  /// Gives a paid order's content once, whatever the phone's store or the service repeat. The gift is given once the
  /// giver has returned, or when the order was given before.
  void GiveOnce(IReadOnlyIapOrder& order, IReadOnlyContent& content, const Gift& gift);
  /// GiveOnce, for a payment that the phone's store delivered.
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
