#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/Services/Store/Providers/PurchaseProvider.h"

namespace Corvana::Platform::Store {

/// Runs a purchase from its start to its one callback. A player who can't pay is offered a conversion, or else a
/// product that supplies what is missing.
class IAttemptPurchaseProvider {
 public:
  virtual ~IAttemptPurchaseProvider() = default;

  virtual void BuyProduct(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) = 0;
  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                          Callback<Error> failure) = 0;
  virtual void Dispose() = 0;
};

class AttemptPurchaseProvider final : public IAttemptPurchaseProvider,
                                      public std::enable_shared_from_this<AttemptPurchaseProvider> {
 public:
  AttemptPurchaseProvider(std::shared_ptr<IAnalyticsSender> analyticsSender,
                          std::shared_ptr<IConversionConfirmationHook> conversionConfirmationHook,
                          std::shared_ptr<ICallIapToAcquireCurrencyHook> callIapToAcquireCurrencyHook,
                          std::shared_ptr<IStoreCache> cache, std::shared_ptr<ICharger> charger,
                          std::shared_ptr<ICurrencyConverter> currencyConverter,
                          std::shared_ptr<IPurchaseProvider> purchaseProvider, std::shared_ptr<IPlatformLogger> logger,
                          std::shared_ptr<IPlatformThreading> threading)
      : analyticsSender(std::move(analyticsSender)),
        conversionConfirmationHook(std::move(conversionConfirmationHook)),
        callIapToAcquireCurrencyHook(std::move(callIapToAcquireCurrencyHook)),
        cache(std::move(cache)),
        charger(std::move(charger)),
        currencyConverter(std::move(currencyConverter)),
        purchaseProvider(std::move(purchaseProvider)),
        logger(std::move(logger)),
        threading(std::move(threading)) {}

  void BuyProduct(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) override;
  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                  Callback<Error> failure) override;
  void Dispose() override { purchaseProvider->Dispose(); }

 private:
  /// How the player came by the price, or why not.
  struct Funding {
    bool ConvertedCurrencies = false;
    std::string SupplementaryIapProductId;
    std::optional<Error> Failure;
  };
  enum class Conversion { Done, OutOfReach, Declined, Failed };

  Task<> Purchase(Product product, PurchaseParams params, Callback<Content> success, Callback<Error> failure);
  [[nodiscard]] std::optional<Error> Validate(IReadOnlyProduct& product) const;
  /// The gift is the purchase's, which a top-up gives to.
  Task<Funding> Fund(Product product, PurchaseParams params, Gift gift);
  Task<Conversion> Convert(CurrencyAmounts price);
  Task<Funding> AcquireWithMoney(CurrencyAmounts price, PurchaseParams params, Gift gift);
  [[nodiscard]] CurrencyAmounts CurrenciesToAcquire(const CurrencyAmounts& price) const;

  /// Calls an extension point on the main thread, and waits for its first answer. One that throws, or lets go of its
  /// callbacks, answers with T's default.
  template <class T>
  Task<T> Ask(std::function<void(Engine::CompletionSource<T>)> question);

  const std::shared_ptr<IAnalyticsSender> analyticsSender;
  const std::shared_ptr<IConversionConfirmationHook> conversionConfirmationHook;
  const std::shared_ptr<ICallIapToAcquireCurrencyHook> callIapToAcquireCurrencyHook;
  const std::shared_ptr<IStoreCache> cache;
  const std::shared_ptr<ICharger> charger;
  const std::shared_ptr<ICurrencyConverter> currencyConverter;
  const std::shared_ptr<IPurchaseProvider> purchaseProvider;
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IPlatformThreading> threading;
};

}  // namespace Corvana::Platform::Store
