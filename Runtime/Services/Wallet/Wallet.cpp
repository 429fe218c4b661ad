/*
 * Fronts the wallet for its callers: operations demand the main thread, refuse to run before
 * initialization has succeeded, and then pass to the provider. Initialize builds the providers
 * around one shared cache and moves the state from NotInitialized through Initializing to
 * Initialized, or back to NotInitialized on failure. Callbacks deliver the results; AddFunds also
 * returns its outcome directly, and GetConversionCosts only returns it.
 */
#include "Runtime/Services/Wallet/Wallet.h"

#include "Runtime/Services/Wallet/Adapters/CurrencyCharger.h"
#include "Runtime/Services/Wallet/Adapters/CurrencyConverter.h"
#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Wallet {
namespace {

WalletError TooEarly(std::string reason) { return {WalletErrorType::NotInitialized, std::move(reason)}; }

}  // namespace

void Wallet::GetWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                              bool useCacheIfAvailable) {
  Engine::RequireMainThread();
  // The provider is created by CreateProviders during Initialize, so this test comes before
  // walletProvider is used; the other operations follow the same order.
  if (!IsInitialized()) {
    return Notify(onFailure,
                  TooEarly("failed getting wallet balance because wallet SDK has not been initialized yet."));
  }
  // Answers from the cache without a request; the call below asks the service and refreshes the
  // cache.
  if (useCacheIfAvailable) return Notify(onSuccess, walletProvider->GetWalletBalance());
  walletProvider->RequestWalletBalance(std::move(onSuccess), std::move(onFailure));
}

void Wallet::GetConversionRates(Callback<CurrencyConversionChart> onSuccess, Callback<WalletError> onFailure,
                                bool useCacheIfAvailable) {
  Engine::RequireMainThread();
  if (!IsInitialized()) {
    return Notify(
        onFailure,
        TooEarly("failed getting wallet currency conversion rates because wallet SDK has not been initialized yet."));
  }
  if (useCacheIfAvailable) return Notify(onSuccess, walletProvider->GetConversionRates());
  // The provider delivers a flat list, so a chart is built here for the caller; the provider has
  // by then cached one of its own.
  const auto chart = [onSuccess = std::move(onSuccess)](const auto& rates) {
    Notify(onSuccess, CurrencyConversionChart::FromRates(rates));
  };
  walletProvider->RequestCurrencyRates(chart, std::move(onFailure));
}

WalletResult<WalletBalance> Wallet::AddFunds(const TransactionParams& transactionParams,
                                             Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  Engine::RequireMainThread();
  // Both branches end in one outcome, so a call made too early reaches the callback and the return
  // value just as a refusal does.
  const WalletOutcome<WalletBalance> outcome =
      IsInitialized() ? walletProvider->AddFunds(transactionParams)
                      : TooEarly("failed adding funds to wallet because wallet has not been initialized yet.");
  Deliver(outcome, onSuccess, onFailure);
  return ToResult(outcome);
}

void Wallet::DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                         Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) {
  Engine::RequireMainThread();
  if (!IsInitialized()) {
    return Notify(onFailure,
                  TooEarly("failed deducting funds from wallet because wallet SDK has not been initialized yet."));
  }
  walletProvider->DeductFunds(transactionParams, std::move(onSuccess), std::move(onFailure), updatePolicy);
}

WalletResult<CurrencyAmounts> Wallet::GetConversionCosts(const std::string& destinationCurrencyType,
                                                         std::int64_t destinationAmount) const {
  Engine::RequireMainThread();
  if (IsInitialized()) return ToResult(walletProvider->GetConversionCosts(destinationCurrencyType, destinationAmount));
  return {.Error = TooEarly("failed getting wallet conversion costs because wallet SDK has not been initialized yet.")};
}

void Wallet::ConvertFunds(const std::string& sourceCurrencyType, const std::string& destinationCurrencyType,
                          std::int64_t destinationAmount, const std::string& reason, Callback<WalletBalance> onSuccess,
                          Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) {
  Engine::RequireMainThread();
  if (!IsInitialized()) {
    return Notify(onFailure,
                  TooEarly("failed converting wallet funds because wallet SDK has not been initialized yet."));
  }
  // Refused here with the wallet's own text; the provider makes the same test for callers that
  // reach it directly.
  if (sourceCurrencyType == destinationCurrencyType) {
    return Notify(onFailure, WalletError{WalletErrorType::UnknownConversionRate,
                                         "failed converting wallet funds because the source and destination currency "
                                         "types are equal and must be different."});
  }
  walletProvider->ConvertFunds(sourceCurrencyType, destinationCurrencyType, destinationAmount, reason,
                               std::move(onSuccess), std::move(onFailure), updatePolicy);
}

void Wallet::Initialize(const WalletOptions& walletOptions, std::shared_ptr<IAnalytics> analytics,
                        std::shared_ptr<IPlatformNetworking> networking) {
  // Only NotInitialized lets a request in. A second call while one is pending, or after success,
  // is logged, and walletOptions.Initialized is not called for it.
  if (state != State::NotInitialized) {
    return logger->LogError("Ignoring request to initialize Wallet because it was already requested before");
  }
  // Set before the provider starts: a reply that came during that call would otherwise have its
  // Initialized overwritten.
  state = State::Initializing;
  CreateProviders(std::move(analytics), networking);

  const auto succeed = [self = shared_from_this(), walletOptions](const WalletBalance&) {
    // The state changes before the notification, so the callback can already use the wallet.
    self->state = State::Initialized;
    self->logger->LogInfo("Wallet service was successfully initialized");
    Notify(walletOptions.Initialized, self.get(), std::nullopt);
  };
  const auto fail = [self = shared_from_this(), walletOptions](const WalletError& error) {
    // Back to the start, so a later Initialize may try again with newly built providers.
    self->state = State::NotInitialized;
    self->logger->LogError(
        "Failed to initialize the Wallet service because the Wallet content could not be fetched: {0}",
        error.ToString());
    Notify(walletOptions.Initialized, nullptr, error);
  };
  walletProvider->Initialize(succeed, fail);
}

std::shared_ptr<Store::ICurrencyConverter> Wallet::CreateCurrencyConverter(
    std::optional<std::string> conversionSource) const {
  // The class keyword names the type even where a member of the same name hides it.
  return std::make_shared<class CurrencyConverter>(walletCache, walletProvider, std::move(conversionSource));
}

void Wallet::CreateProviders(std::shared_ptr<IAnalytics> analytics,
                             const std::shared_ptr<IPlatformNetworking>& networking) {
  const auto sender = std::make_shared<AnalyticsSender>(std::move(analytics), threading);
  const auto encoder = std::make_shared<WalletEncoder>();
  // One calculator serves the provider and the currency converter, so checked prices and converted
  // prices come from the same source.
  const auto calculator = std::make_shared<ConversionCalculator>(walletCache);
  walletProvider = std::make_shared<WalletProvider>(std::make_shared<WalletHandler>(networking), walletCache, sender,
                                                    logger, encoder, calculator,
                                                    std::make_shared<WalletCurrencyConverter>(walletCache, calculator));
  walletCheatsProvider = std::make_shared<WalletCheatsProvider>(std::make_shared<WalletCheatsHandler>(networking),
                                                                walletCache, logger, encoder);
  // Weak, because the wallet keeps the charger: a strong pointer would form a cycle and neither
  // would be freed. Once the wallet is gone the test answers false.
  currencyCharger = std::make_shared<class CurrencyCharger>(walletCache, sender, [weak = weak_from_this()] {
    const auto self = weak.lock();
    return self && self->IsInitialized();
  });
  // Must follow the assignment of walletProvider, which CreateCurrencyConverter hands on as it
  // stands at that moment.
  currencyConverter = CreateCurrencyConverter(std::nullopt);
}

}  // namespace Corvana::Platform::Wallet
