/*
 * Runs wallet operations against a cache and a backend handler. Conversions and deductions are
 * checked against the cached balances first, and what fails there goes back as a WalletError
 * before the cache changes or a request leaves. The update policy then decides whether the cache
 * alone answers or the service is asked. Successful replies arrive in closures that keep the
 * provider alive, replace the cached balances or rates, and then notify the caller. Initialize
 * comes first, since it loads the balances and rates that later checks read.
 */
#include "Runtime/Services/Wallet/Providers/WalletProvider.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"

namespace Corvana::Platform::Wallet {
namespace {

using enum WalletErrorType;

template <class... Args>
WalletError Failure(WalletErrorType type, fmt::format_string<Args...> reason, Args&&... args) {
  return {type, fmt::format(reason, std::forward<Args>(args)...)};
}

// Used by CheckConversion and by the default case of ConversionWording, so a missing rate reads
// the same whether it was tested for or thrown.
WalletError NoConversionRate(const std::string& destination) {
  return Failure(UnknownConversionRate, "failed converting funds for currency {} due to unknown conversion rate",
                 destination);
}

/// A conversion's refusal, from either of its checks.
Wording ConversionWording(const std::string& source, const std::string& destination) {
  return [source, destination](WalletErrorType type, const std::string& what) {
    switch (type) {
      case UnknownCurrencyType:
        return fmt::format("failed converting funds for currency ({}, {}): {}", source, destination, what);
      case InvalidCurrencyAmount:
        return fmt::format("failed converting funds for currency ({}, {}) (invalid currency amount): {}", source,
                           destination, what);
      default: return NoConversionRate(destination).Reason;
    }
  };
}

// The hint depends on the handler's metadata: a statusCode that reads "404" points to the game's
// missing configuration, while any other status, or none, points to the connection.
WalletError InitializationFailure(const Error& error) {
  const Base::JsonValue* const status = error.Metadata.Find("statusCode");
  const char* const hint = status && status->ToString() == "404"
                               ? "Please configure your game in the wallet service (backend) because a wallet config "
                                 "could not be found for your game"
                               : "Please, check your internet connection, required for initializing the Wallet";
  return WalletError::FromCode(
      error.Code, fmt::format("failed initializing wallet from backend service. {}: {}", hint, error.Message));
}

}  // namespace

WalletProvider::WalletProvider(std::shared_ptr<IWalletHandler> handler, std::shared_ptr<IWalletCache> cache,
                               std::shared_ptr<IAnalyticsSender> analyticsSender,
                               std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IWalletEncoder> encoder,
                               std::shared_ptr<IConversionCalculator> conversionCalculator,
                               std::shared_ptr<IWalletCurrencyConverter> currencyConverter)
    : handler(std::move(handler)),
      cache(std::move(cache)),
      analyticsSender(std::move(analyticsSender)),
      logger(std::move(logger)),
      encoder(std::move(encoder)),
      conversionCalculator(std::move(conversionCalculator)),
      currencyConverter(std::move(currencyConverter)) {
  // The parameter cache hides the field and was emptied by the move above, so this-> is needed;
  // testing the bare name would refuse every cache.
  if (!this->cache) throw std::invalid_argument("Wallet provider constructor does not accept null wallet cache");
}

void WalletProvider::Initialize(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  logger->LogDebug("Initializing wallet from the backend service");
  // The strong reference keeps the provider alive until the reply has been handled.
  const auto take = [self = shared_from_this(),
                     onSuccess = std::move(onSuccess)](const Models::WalletInitializationData& data) {
    // Stored first because the chart below is built from this copy's rates.
    self->walletConfig = data.WalletConfig;
    self->TakeBalance(data.WalletBalance);
    self->cache->ReplaceConversions(
        CurrencyConversionChart::FromRates(self->encoder->ToEntity(self->walletConfig.ConversionRates)));
    // Comes after both balances and rates are cached, so the callback can start a conversion at
    // once.
    Notify(onSuccess, self->GetWalletBalance());
  };
  handler->Initialize(take, [onFailure = std::move(onFailure)](const Error& error) {
    Notify(onFailure, InitializationFailure(error));
  });
}

void WalletProvider::ConvertFunds(const std::string& source, const std::string& destination,
                                  std::int64_t destinationAmount, const std::string& reason,
                                  Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                                  WalletUpdatePolicy updatePolicy) {
  // Both policies share this check. The price that it returns becomes the source amount of a
  // server conversion, while the cache path passes no price on.
  const auto price = CheckConversion(source, destination, destinationAmount);
  if (const auto* const error = std::get_if<WalletError>(&price)) return Notify(onFailure, *error);
  switch (updatePolicy) {
    case WalletUpdatePolicy::CacheOnly:
      return Deliver(ConvertFundsInCache(source, destination, destinationAmount), onSuccess, onFailure);
    case WalletUpdatePolicy::SyncCacheWithService:
      return ConvertFundsOnServer({{source, std::get<std::int64_t>(price)}, {destination, destinationAmount}}, reason,
                                  std::move(onSuccess), std::move(onFailure));
  }
  // A policy outside the two cases ends here, with nothing converted in the cache or requested
  // from the service.
  Notify(onFailure, Failure(UnknownConversionRate,
                            "failed converting funds: the requested wallet update policy is not supported"));
}

// Collects one price per source currency that can be converted to the destination. With gold and
// silver convertible and wood not, the table holds two entries.
WalletOutcome<CurrencyAmounts> WalletProvider::GetConversionCosts(const std::string& destination,
                                                                  std::int64_t destinationAmount) const {
  const auto wording = [&destination](WalletErrorType type, const std::string& what) {
    switch (type) {
      case UnknownCurrencyType:
        return fmt::format("failed get conversion cost for currency {} (unknown currency): {}", destination, what);
      case InvalidCurrencyAmount:
        return fmt::format("failed get conversion cost for currency {} (invalid amount)", destination);
      default: return fmt::format("failed get conversion cost for currency {}: unknown conversion rate", destination);
    }
  };
  // These two exceptions are built but not thrown: Refused needs only their type and text, so
  // direct checks and caught refusals share one wording.
  if (!cache->Currencies()->Contains(destination)) return Refused(NonExistingCurrencyException(destination), wording);
  if (destinationAmount < 0) return Refused(InvalidCurrencyAmountException(destinationAmount), wording);
  const auto price = [&]() -> WalletOutcome<CurrencyAmounts> {
    CurrencyAmounts costs;
    for (const auto& [source, rates] : cache->Conversions().Rates) {
      // Skipped before a price is asked for, so one source without a rate does not end the search
      // for the others.
      if (!conversionCalculator->CanConvertCurrency(source, destination)) continue;
      costs.Set(source, conversionCalculator->GetPriceForAmount(source, destination, destinationAmount));
    }
    // Finding no source at all is an error rather than a successful empty table.
    if (costs.empty()) {
      return Failure(UnknownConversionRate, "failed get conversion cost for currency {}: unknown conversion rate",
                     destination);
    }
    return costs;
  };
  // A refusal thrown for one source discards the prices gathered so far; the caller gets the whole
  // table or an error.
  return Checked(price, wording);
}

void WalletProvider::RequestCurrencyRates(Callback<std::vector<CurrencyConversionRate>> onSuccess,
                                          Callback<WalletError> onFailure) {
  // The same rates go out in two shapes: a chart into the cache and the flat list to the caller.
  const auto take = [self = shared_from_this(), onSuccess = std::move(onSuccess)](const auto& definitions) {
    const auto rates = self->encoder->ToEntity(definitions);
    self->cache->ReplaceConversions(CurrencyConversionChart::FromRates(rates));
    Notify(onSuccess, rates);
  };
  handler->GetConversionRates(take, FailingWith("failed requesting the currency rates: ", std::move(onFailure)));
}

void WalletProvider::RequestWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  const auto take = [self = shared_from_this(), onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
    Notify(onSuccess, self->TakeBalance(model));
  };
  handler->GetWalletBalance(take, FailingWith("failed requesting the wallet balance: ", std::move(onFailure)));
}

// Never calls the handler: the credit lives in the cache until a later service reply replaces the
// balances. Success returns the whole wallet, not just the credited currencies.
WalletOutcome<WalletBalance> WalletProvider::AddFunds(const TransactionParams& transactionParams) {
  logger->LogDebug("Adding currency funds (client only).");
  if (auto error = EarnAll(*cache, transactionParams.Currencies)) return std::move(*error);
  return GetWalletBalance();
}

void WalletProvider::DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                                 Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) {
  logger->LogDebug("Deducting currency funds with update policy {0}.", Base::EnumName(updatePolicy));
  // The full set is checked before any of it is spent. With 100 gold and 5 gems, a deduction of 30
  // gold and 10 gems stops at the gems and leaves all 100 gold.
  if (const auto error = CheckDeduction(transactionParams.Currencies)) return Notify(onFailure, *error);
  for (const auto& [type, amount] : transactionParams.Currencies) cache->SpendCurrency(type, amount);
  // Other policies end here, with no request and no analytics event.
  if (updatePolicy != WalletUpdatePolicy::SyncCacheWithService) return Notify(onSuccess, GetWalletBalance());

  // Copies the transaction, since the caller's reference may be gone when the service replies.
  const auto confirm = [self = shared_from_this(), transactionParams,
                        onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
    // Cached before the events are sent, so each one reports the balance left after the deduction.
    const WalletBalance balance = self->TakeBalance(model);
    const std::string reason = transactionParams.TransactionLocation.value_or("");
    for (const auto& [type, amount] : transactionParams.Currencies) {
      self->analyticsSender->SpendCurrency(type, amount, self->CachedAmount(type), reason);
    }
    Notify(onSuccess, balance);
  };
  handler->DeductFunds(transactionParams, confirm, FailingWith("failed deducting funds: ", std::move(onFailure)));
}

WalletBalance WalletProvider::TakeBalance(const Models::WalletBalance& model) {
  WalletBalance balance = encoder->ToEntity(model);
  cache->ReplaceCurrencies(balance.Currencies());
  return balance;
}

std::int64_t WalletProvider::CachedAmount(const std::string& type) const {
  // The types asked about come from the request, while the cached set may just have been replaced
  // by a reply without them.
  return cache->Currencies()->Contains(type) ? cache->Currency(type) : 0;
}

// Reports the first amount that fails, testing each for an unknown type, a negative amount and
// then too small a balance; nullopt means that all of them pass.
std::optional<WalletError> WalletProvider::CheckDeduction(const CurrencyAmounts& amounts) const {
  for (const auto& [type, amount] : amounts) {
    const auto wording = [&type](WalletErrorType error, const std::string& what) {
      if (error == UnknownCurrencyType) {
        return fmt::format("failed deducting funds for currency {} (unknown currency): {}", type, what);
      }
      return fmt::format("failed deducting funds for currency {} (invalid currency amount): {}", type, what);
    };
    if (!cache->Currencies()->Contains(type)) return Refused(NonExistingCurrencyException(type), wording);
    // Must precede the balance test, which a negative amount would pass: 5 >= -10 holds.
    if (amount < 0) return Refused(InvalidCurrencyAmountException(amount), wording);
    if (cache->Currency(type) >= amount) continue;
    return Failure(InsufficientFunds, "failed deducting funds for currency ({0}, {1}): insufficient funds (cache)",
                   type, amount);
  }
  return std::nullopt;
}

WalletOutcome<std::int64_t> WalletProvider::CheckConversion(const std::string& source, const std::string& destination,
                                                            std::int64_t destinationAmount) const {
  if (source == destination) {
    return Failure(
        UnknownConversionRate,
        "failed converting funds for currency ({}, {}): source and destination currency types must be different",
        source, destination);
  }
  const Wording wording = ConversionWording(source, destination);
  // The source goes first, so it is the one refused when neither currency is cached.
  for (const std::string& type : {source, destination}) {
    if (!cache->Currencies()->Contains(type)) return Refused(NonExistingCurrencyException(type), wording);
  }
  if (!conversionCalculator->CanConvertCurrency(source, destination)) return NoConversionRate(destination);
  const auto price = [&]() -> WalletOutcome<std::int64_t> {
    const std::int64_t price = conversionCalculator->GetPriceForAmount(source, destination, destinationAmount);
    // A balance equal to the price is enough: 50 pays a price of 50 and fails at 51.
    if (cache->Currency(source) < price) {
      return Failure(InsufficientFunds, "failed converting funds for currency ({}, {}): insufficient funds (cache)",
                     source, destination);
    }
    // Called for its refusal alone, which Checked turns into an error; a destination balance that
    // cannot take the amount is found before either path converts.
    CheckAddition(cache->Currency(destination), destinationAmount);
    return price;
  };
  return Checked(price, wording);
}

WalletOutcome<WalletBalance> WalletProvider::ConvertFundsInCache(const std::string& source,
                                                                 const std::string& destination,
                                                                 std::int64_t destinationAmount) {
  const auto convert = [&]() -> WalletOutcome<WalletBalance> {
    // A false from the converter and a thrown refusal are separate failures: the first becomes
    // InsufficientFunds here, the second is worded by Checked.
    if (currencyConverter->ConvertTo(destinationAmount, source, destination)) return GetWalletBalance();
    return Failure(InsufficientFunds, "failed converting funds for currency {} due to insufficient funds", destination);
  };
  return Checked(convert, ConversionWording(source, destination));
}

void WalletProvider::ConvertFundsOnServer(const ConversionPair& pair, const std::string& reason,
                                          Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  // Both halves are copied into the closure below, because the pair is a temporary of
  // ConvertFunds.
  const auto& [source, target] = pair;
  logger->LogDebug("Converting {0} currencies to get {1} {2} on server.", source.Type, target.Amount, target.Type);
  const auto confirm = [self = shared_from_this(), source, target, reason,
                        onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
    // The event carries the balances from before the conversion.
    self->analyticsSender->ConvertCurrency(source.Type, target.Type, source.Amount, target.Amount,
                                           self->CachedAmount(source.Type), self->CachedAmount(target.Type), reason);
    self->logger->LogDebug("Currencies converted successfully on server.");
    // Has to follow the event, which reads its balances from the cache that this call replaces.
    self->TakeBalance(model);
    Notify(onSuccess, self->GetWalletBalance());
  };
  // The computed price is not sent: source.Amount serves only the analytics event.
  handler->ConvertFunds(source.Type, target.Type, target.Amount, reason, confirm,
                        FailingWith("failed converting funds: ", std::move(onFailure)));
}

}  // namespace Corvana::Platform::Wallet
