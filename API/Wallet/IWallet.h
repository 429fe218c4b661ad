#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "API/Core/Callback.h"
#include "API/Wallet/Currency.h"
#include "API/Wallet/CurrencyConversionChart.h"
#include "API/Wallet/WalletBalance.h"
#include "API/Wallet/WalletError.h"

namespace Corvana::Platform::Wallet {

enum class WalletUpdatePolicy {
  /// The service performs the operation, and its answer replaces the cached balances.
  SyncCacheWithService = 0,
  CacheOnly = 1,
};

constexpr auto NamesOf(WalletUpdatePolicy) {
  using enum WalletUpdatePolicy;
  return Base::EnumNames<WalletUpdatePolicy>(
      {{SyncCacheWithService, "SyncCacheWithService"}, {CacheOnly, "CacheOnly"}});
}

struct TransactionParams {
  /// Where in the app the transaction happens.
  std::optional<std::string> TransactionLocation{};
  CurrencyAmounts Currencies{};
};

/// The player's virtual currencies. Main thread only. Each operation answers exactly once, and inside the call when it
/// needs no request. A change of several balances is made whole or not at all.
class IWallet {
 public:
  virtual ~IWallet() = default;

  virtual void GetWalletBalance(Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                                bool useCacheIfAvailable) = 0;
  virtual void GetConversionRates(Callback<CurrencyConversionChart> onSuccess, Callback<WalletError> onFailure,
                                  bool useCacheIfAvailable) = 0;

  /// Changes only the cache. The outcome is returned as well.
  virtual WalletResult<WalletBalance> AddFunds(const TransactionParams& transactionParams,
                                               Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure) = 0;
  /// The cache is debited first, and stays so when the service refuses.
  virtual void DeductFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                           Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) = 0;

  /// The price of that amount in every currency that converts into it, rounded up.
  [[nodiscard]] virtual WalletResult<CurrencyAmounts> GetConversionCosts(const std::string& destinationCurrencyType,
                                                                         std::int64_t destinationAmount) const = 0;
  virtual void ConvertFunds(const std::string& sourceCurrencyType, const std::string& destinationCurrencyType,
                            std::int64_t destinationAmount, const std::string& reason,
                            Callback<WalletBalance> onSuccess, Callback<WalletError> onFailure,
                            WalletUpdatePolicy updatePolicy) = 0;
};

}  // namespace Corvana::Platform::Wallet
