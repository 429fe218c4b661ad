/*
 * Declares the wallet behind IWalletInternal. It is built with threading and a logger, while
 * analytics and networking arrive later, through Initialize. State records how far that has come;
 * the providers, the charger and the converter are shared pointers that start out null. One cache
 * is made together with the wallet and outlasts any single attempt to initialize.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/Services/Wallet/IWalletInternal.h"
#include "Runtime/Services/Wallet/Providers/WalletCheatsProvider.h"
#include "Runtime/Services/Wallet/Providers/WalletProvider.h"

namespace Corvana::Platform::Wallet {

// Must be owned by a std::shared_ptr: on a wallet that lives on the stack, shared_from_this throws
// std::bad_weak_ptr.
class Wallet final : public IWalletInternal, public std::enable_shared_from_this<Wallet> {
 public:
  Wallet(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger)
      : threading(std::move(threading)), logger(std::move(logger)) {}

  /// Has no effect.
  PlatformLogLevel LogLevel{};

  // False while the state is Initializing too, so it doesn't tell an attempt under way from none
  // at all.
  [[nodiscard]] bool IsInitialized() const { return state == State::Initialized; }

  void GetWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                        bool useCacheIfAvailable) override;
  void GetConversionRates(Callback<CurrencyConversionChart> onSuccess, Callback<WalletError> onFailure,
                          bool useCacheIfAvailable) override;
  // Unlike the other methods that take callbacks, it also hands a result back from the call
  // itself.
  WalletResult<WalletBalance> AddFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                                       Callback<WalletError> onFailure) override;
  void DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                   Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) override;
  // Const and without callbacks: the costs, or the error, come back from the call itself.
  [[nodiscard]] WalletResult<CurrencyAmounts> GetConversionCosts(const std::string& destinationCurrencyType,
                                                                 std::int64_t destinationAmount) const override;
  void ConvertFunds(const std::string& sourceCurrencyType, const std::string& destinationCurrencyType,
                    std::int64_t destinationAmount, const std::string& reason, Callback<WalletBalance> onSuccess,
                    Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) override;
  void Initialize(const WalletOptions& walletOptions, std::shared_ptr<IAnalytics> analytics,
                  std::shared_ptr<IPlatformNetworking> networking) override;
  // Null as long as the member is unset, so a caller who may come early has to check. All callers
  // share one charger.
  [[nodiscard]] std::shared_ptr<Store::ICharger> CurrencyCharger() const override { return currencyCharger; }
  [[nodiscard]] std::shared_ptr<Store::ICurrencyConverter> CurrencyConverter() const override {
    return currencyConverter;
  }

  /// A converter that pays with that currency. Only after Initialize.
  [[nodiscard]] std::shared_ptr<Store::ICurrencyConverter> CreateCurrencyConverter(
      std::optional<std::string> conversionSource) const;

 private:
  // Initializing stands apart from NotInitialized so that a second call can be told from a first.
  enum class State { NotInitialized, Initializing, Initialized };

  void CreateProviders(std::shared_ptr<IAnalytics> analytics, const std::shared_ptr<IPlatformNetworking>& networking);

  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IPlatformLogger> logger;
  /// One for all attempts to initialize, since the store keeps the adapters of the first.
  const std::shared_ptr<IWalletCache> walletCache = std::make_shared<WalletCache>();
  // These four aren't const, unlike the cache, since they are null at construction and can be set
  // later.
  std::shared_ptr<IWalletProvider> walletProvider;
  std::shared_ptr<IWalletCheatsProvider> walletCheatsProvider;
  std::shared_ptr<Store::ICharger> currencyCharger;
  std::shared_ptr<Store::ICurrencyConverter> currencyConverter;
  State state = State::NotInitialized;
};

}  // namespace Corvana::Platform::Wallet
