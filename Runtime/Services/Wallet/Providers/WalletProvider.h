/*
 * Declares the wallet's operations as an interface and one implementation over a cache and a
 * backend handler. Requests that may reach the service report through callbacks, while AddFunds
 * and GetConversionCosts finish at once and return a WalletOutcome. The plain getters read the
 * cache, so they show what the last reply or local change left there. The implementation shares
 * ownership of itself with pending replies, so it must be created as a shared_ptr.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Wallet/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Wallet/Encoders/WalletEncoder.h"
#include "Runtime/Services/Wallet/Handlers/WalletHandler.h"
#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"
#include "Runtime/Services/Wallet/WalletCurrencyConverter.h"

namespace Corvana::Platform::Wallet {

/// The wallet's rules. It checks each request against the cache, and keeps the cache in step with the service.
class IWalletProvider {
 public:
  virtual ~IWalletProvider() = default;

  // Success means that the service's balances and rates are both cached, and the callback gets
  // those balances.
  virtual void Initialize(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) = 0;
  [[nodiscard]] virtual WalletBalance GetWalletBalance() const = 0;
  // The amount is what the destination receives; the price in the source currency is worked out
  // from it.
  virtual void ConvertFunds(const std::string& source, const std::string& destination, std::int64_t destinationAmount,
                            const std::string& reason, Callback<WalletBalance> onSuccess,
                            Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) = 0;
  // A reference into the cache: copy the set to keep it longer than the cache.
  [[nodiscard]] virtual const std::set<std::string>& GetCurrencyTypes() const = 0;
  [[nodiscard]] virtual CurrencyConversionChart GetConversionRates() const = 0;
  // Prices the amount in each convertible source currency and spends nothing; a negative amount,
  // an unknown destination or a lack of sources gives an error.
  [[nodiscard]] virtual WalletOutcome<CurrencyAmounts> GetConversionCosts(const std::string& destination,
                                                                          std::int64_t destinationAmount) const = 0;
  virtual void RequestCurrencyRates(Callback<std::vector<CurrencyConversionRate>> onSuccess,
                                    Callback<WalletError> onFailure) = 0;
  virtual void RequestWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) = 0;
  // Works on the cache alone, which is why it takes no policy and no callbacks.
  [[nodiscard]] virtual WalletOutcome<WalletBalance> AddFunds(const TransactionParams& transactionParams) = 0;
  // Takes every amount or refuses the whole set. The cache is charged before the service is asked,
  // whatever the policy.
  virtual void DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                           Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) = 0;
};

// The second base lets a reply's closure own the provider; an instance on the stack would throw
// std::bad_weak_ptr at its first request to the service.
class WalletProvider final : public IWalletProvider, public std::enable_shared_from_this<WalletProvider> {
 public:
  /// Throws std::invalid_argument without a cache.
  WalletProvider(std::shared_ptr<IWalletHandler> handler, std::shared_ptr<IWalletCache> cache,
                 std::shared_ptr<IAnalyticsSender> analyticsSender, std::shared_ptr<IPlatformLogger> logger,
                 std::shared_ptr<IWalletEncoder> encoder, std::shared_ptr<IConversionCalculator> conversionCalculator,
                 std::shared_ptr<IWalletCurrencyConverter> currencyConverter);

  void Initialize(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) override;
  [[nodiscard]] WalletBalance GetWalletBalance() const override { return WalletBalance(cache->Currencies()); }
  void ConvertFunds(const std::string& source, const std::string& destination, std::int64_t destinationAmount,
                    const std::string& reason, Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                    WalletUpdatePolicy updatePolicy) override;
  [[nodiscard]] const std::set<std::string>& GetCurrencyTypes() const override { return cache->GetCurrencyTypes(); }
  [[nodiscard]] CurrencyConversionChart GetConversionRates() const override { return cache->Conversions(); }
  [[nodiscard]] WalletOutcome<CurrencyAmounts> GetConversionCosts(const std::string& destination,
                                                                  std::int64_t destinationAmount) const override;
  void RequestCurrencyRates(Callback<std::vector<CurrencyConversionRate>> onSuccess,
                            Callback<WalletError> onFailure) override;
  void RequestWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) override;
  [[nodiscard]] WalletOutcome<WalletBalance> AddFunds(const TransactionParams& transactionParams) override;
  void DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                   Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) override;

 private:
  /// Caches the service's balances, and returns them as an entity of their own.
  WalletBalance TakeBalance(const Models::WalletBalance& model);
  /// 0 for a currency that the service no longer lists.
  [[nodiscard]] std::int64_t CachedAmount(const std::string& type) const;

  // A nullopt means that SpendCurrency may run for the whole set; nothing is changed here.
  [[nodiscard]] std::optional<WalletError> CheckDeduction(const CurrencyAmounts& amounts) const;
  /// The price of a conversion that the cached balances allow.
  [[nodiscard]] WalletOutcome<std::int64_t> CheckConversion(const std::string& source, const std::string& destination,
                                                            std::int64_t destinationAmount) const;
  // Runs after CheckConversion has passed, and returns the whole wallet as it stands after the
  // conversion.
  [[nodiscard]] WalletOutcome<WalletBalance> ConvertFundsInCache(const std::string& source,
                                                                 const std::string& destination,
                                                                 std::int64_t destinationAmount);
  // Leaves the cached balances alone until the service replies, unlike DeductFunds.
  void ConvertFundsOnServer(const ConversionPair& pair, const std::string& reason, Callback<WalletBalance> onSuccess,
                            Callback<WalletError> onFailure);

  const std::shared_ptr<IWalletHandler> handler;
  // The constructor refuses null here, so the methods use it without a test.
  const std::shared_ptr<IWalletCache> cache;
  const std::shared_ptr<IAnalyticsSender> analyticsSender;
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IWalletEncoder> encoder;
  const std::shared_ptr<IConversionCalculator> conversionCalculator;
  const std::shared_ptr<IWalletCurrencyConverter> currencyConverter;
  // Filled by the reply to Initialize and not refreshed by RequestCurrencyRates.
  Models::WalletConfig walletConfig;
};

}  // namespace Corvana::Platform::Wallet
