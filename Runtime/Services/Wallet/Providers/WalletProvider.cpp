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

WalletError NoConversionRate(const std::string& destination) {
  return Failure(UnknownConversionRate, "failed converting funds for currency {} due to unknown conversion rate",
                 destination);
}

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
  if (!this->cache) throw std::invalid_argument("Wallet provider constructor does not accept null wallet cache");
}

void WalletProvider::Initialize(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  logger->LogDebug("Initializing wallet from the backend service");
  const auto take = [self = shared_from_this(),
                     onSuccess = std::move(onSuccess)](const Models::WalletInitializationData& data) {
    self->walletConfig = data.WalletConfig;
    self->TakeBalance(data.WalletBalance);
    self->cache->ReplaceConversions(
        CurrencyConversionChart::FromRates(self->encoder->ToEntity(self->walletConfig.ConversionRates)));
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
  const auto price = CheckConversion(source, destination, destinationAmount);
  if (price.Error) return Notify(onFailure, *price.Error);
  switch (updatePolicy) {
    case WalletUpdatePolicy::CacheOnly:
      return Deliver(ConvertFundsInCache(source, destination, destinationAmount), onSuccess, onFailure);
    case WalletUpdatePolicy::SyncCacheWithService:
      // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a result without an error has its value.
      return ConvertFundsOnServer({{source, *price.Value}, {destination, destinationAmount}}, reason,
                                  std::move(onSuccess), std::move(onFailure));
  }
  Notify(onFailure, Failure(UnknownConversionRate,
                            "failed converting funds: the requested wallet update policy is not supported"));
}

WalletResult<CurrencyAmounts> WalletProvider::GetConversionCosts(const std::string& destination,
                                                                 std::int64_t destinationAmount) const {
  CurrencyAmounts costs;
  try {
    if (!cache->Currencies()->Contains(destination)) throw NonExistingCurrencyException(destination);
    if (destinationAmount < 0) throw InvalidCurrencyAmountException(destinationAmount);
    for (const auto& [source, rates] : cache->Conversions().Rates) {
      if (!conversionCalculator->CanConvertCurrency(source, destination)) continue;
      costs.Set(source, conversionCalculator->GetPriceForAmount(source, destination, destinationAmount));
    }
  } catch (const NonExistingCurrencyException& error) {
    return {.Error = Failure(UnknownCurrencyType, "failed get conversion cost for currency {} (unknown currency): {}",
                             destination, error.what())};
  } catch (const InvalidCurrencyAmountException&) {
    return {.Error = Failure(InvalidCurrencyAmount, "failed get conversion cost for currency {} (invalid amount)",
                             destination)};
  }
  if (!costs.empty()) return {.Value = std::move(costs)};
  return {.Error = Failure(UnknownConversionRate, "failed get conversion cost for currency {}: unknown conversion rate",
                           destination)};
}

void WalletProvider::RequestCurrencyRates(Callback<std::vector<CurrencyConversionRate>> onSuccess,
                                          Callback<WalletError> onFailure) {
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

WalletResult<WalletBalance> WalletProvider::AddFunds(const TransactionParams& transactionParams) {
  logger->LogDebug("Adding currency funds (client only).");
  if (auto error = EarnAll(*cache, transactionParams.Currencies)) return {.Error = std::move(error)};
  return {.Value = GetWalletBalance()};
}

void WalletProvider::DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                                 Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) {
  logger->LogDebug("Deducting currency funds with update policy {0}.", Base::EnumName(updatePolicy));
  if (const auto error = CheckDeduction(transactionParams.Currencies)) return Notify(onFailure, *error);
  for (const auto& [type, amount] : transactionParams.Currencies) cache->SpendCurrency(type, amount);
  if (updatePolicy != WalletUpdatePolicy::SyncCacheWithService) return Notify(onSuccess, GetWalletBalance());

  const auto confirm = [self = shared_from_this(), transactionParams,
                        onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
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
  return cache->Currencies()->Contains(type) ? cache->Currency(type) : 0;
}

std::optional<WalletError> WalletProvider::CheckDeduction(const CurrencyAmounts& amounts) const {
  for (const auto& [type, amount] : amounts) {
    try {
      const std::int64_t balance = cache->Currency(type);
      if (amount < 0) throw InvalidCurrencyAmountException(amount);
      if (balance >= amount) continue;
      return Failure(InsufficientFunds, "failed deducting funds for currency ({0}, {1}): insufficient funds (cache)",
                     type, amount);
    } catch (const NonExistingCurrencyException& error) {
      return Failure(UnknownCurrencyType, "failed deducting funds for currency {} (unknown currency): {}", type,
                     error.what());
    } catch (const InvalidCurrencyAmountException& error) {
      return Failure(InvalidCurrencyAmount, "failed deducting funds for currency {} (invalid currency amount): {}",
                     type, error.what());
    }
  }
  return std::nullopt;
}

WalletResult<std::int64_t> WalletProvider::CheckConversion(const std::string& source, const std::string& destination,
                                                           std::int64_t destinationAmount) const {
  if (source == destination) {
    return {
        .Error = Failure(
            UnknownConversionRate,
            "failed converting funds for currency ({}, {}): source and destination currency types must be different",
            source, destination)};
  }
  try {
    const std::int64_t sourceBalance = cache->Currency(source);
    const std::int64_t destinationBalance = cache->Currency(destination);
    if (!conversionCalculator->CanConvertCurrency(source, destination)) return {.Error = NoConversionRate(destination)};
    const std::int64_t price = conversionCalculator->GetPriceForAmount(source, destination, destinationAmount);
    if (sourceBalance < price) {
      return {.Error = Failure(InsufficientFunds,
                               "failed converting funds for currency ({}, {}): insufficient funds (cache)", source,
                               destination)};
    }
    CheckAddition(destinationBalance, destinationAmount);
    return {.Value = price};
  } catch (const NonExistingCurrencyException& error) {
    return {.Error = Failure(UnknownCurrencyType, "failed converting funds for currency ({}, {}): {}", source,
                             destination, error.what())};
  } catch (const InvalidCurrencyAmountException& error) {
    return {.Error = Failure(InvalidCurrencyAmount,
                             "failed converting funds for currency ({}, {}) (invalid currency amount): {}", source,
                             destination, error.what())};
  }
}

WalletResult<WalletBalance> WalletProvider::ConvertFundsInCache(const std::string& source,
                                                                const std::string& destination,
                                                                std::int64_t destinationAmount) {
  try {
    if (currencyConverter->ConvertTo(destinationAmount, source, destination)) return {.Value = GetWalletBalance()};
    return {.Error = Failure(InsufficientFunds, "failed converting funds for currency {} due to insufficient funds",
                             destination)};
  } catch (const std::runtime_error&) {
    return {.Error = NoConversionRate(destination)};
  }
}

void WalletProvider::ConvertFundsOnServer(const ConversionPair& pair, const std::string& reason,
                                          Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) {
  const auto& [source, target] = pair;
  logger->LogDebug("Converting {0} currencies to get {1} {2} on server.", source.Type, target.Amount, target.Type);
  const auto confirm = [self = shared_from_this(), source, target, reason,
                        onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
    // The event carries the balances from before the conversion.
    self->analyticsSender->ConvertCurrency(source.Type, target.Type, source.Amount, target.Amount,
                                           self->CachedAmount(source.Type), self->CachedAmount(target.Type), reason);
    self->logger->LogDebug("Currencies converted successfully on server.");
    self->TakeBalance(model);
    Notify(onSuccess, self->GetWalletBalance());
  };
  handler->ConvertFunds(source.Type, target.Type, target.Amount, reason, confirm,
                        FailingWith("failed converting funds: ", std::move(onFailure)));
}

}  // namespace Corvana::Platform::Wallet
