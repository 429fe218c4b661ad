#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "API/Wallet/CurrencyConversionChart.h"
#include "API/Wallet/WalletBalance.h"
#include "Runtime/Services/Wallet/Exceptions/WalletExceptions.h"
#include "Runtime/Services/Wallet/Metagame/Observable.h"

namespace Corvana::Platform::Wallet {

/// An operation on a type without a balance throws NonExistingCurrencyException.
class IReadOnlyWalletCache {
 public:
  virtual ~IReadOnlyWalletCache() = default;

  [[nodiscard]] virtual ICurrencyConversionChart& Conversions() const = 0;
  [[nodiscard]] virtual std::int64_t Currency(const std::string& type) const = 0;
  /// Throws InvalidCurrencyAmountException for a negative amount.
  [[nodiscard]] virtual bool CanSpendCurrency(const std::string& type, std::int64_t amount) const = 0;
  [[nodiscard]] virtual bool IsInDebt(const std::string& type) const = 0;
  /// Those of the last SetCurrencies.
  [[nodiscard]] virtual const std::set<std::string>& GetCurrencyTypes() const = 0;
};

/// An operation that throws has changed nothing. Observers hear of every change but SetCurrencies.
class IWalletCache : public IReadOnlyWalletCache, public IObservable<IWalletCache> {
 public:
  /// The map itself, which shows later changes until it is replaced.
  [[nodiscard]] virtual std::shared_ptr<const WalletCurrencies> Currencies() const = 0;
  virtual void ReplaceCurrencies(WalletCurrencies replacement) = 0;
  virtual void ReplaceConversions(CurrencyConversionChart replacement) = 0;
  /// Adds those that have no balance yet.
  virtual void SetCurrencies(const std::vector<WalletCurrency>& known) = 0;

  /// False when the balance is too low.
  virtual bool SpendCurrency(const std::string& type, std::int64_t amount) = 0;
  /// Throws InvalidCurrencyAmountException when the balance would overflow.
  virtual void EarnCurrency(const std::string& type, std::int64_t amount) = 0;
};

class WalletCache final : public Observable<IWalletCache> {
 public:
  explicit WalletCache(WalletCurrencies currencies = {}, std::set<std::string> currencyTypes = {},
                       const std::vector<CurrencyConversionRate>& rates = {});

  [[nodiscard]] ICurrencyConversionChart& Conversions() const override { return conversions; }
  [[nodiscard]] std::int64_t Currency(const std::string& type) const override { return AmountOf(type); }
  [[nodiscard]] bool CanSpendCurrency(const std::string& type, std::int64_t amount) const override;
  [[nodiscard]] bool IsInDebt(const std::string& type) const override { return Currency(type) < 0; }
  [[nodiscard]] const std::set<std::string>& GetCurrencyTypes() const override { return currencyTypes; }
  [[nodiscard]] std::shared_ptr<const WalletCurrencies> Currencies() const override { return currencies; }
  void ReplaceCurrencies(WalletCurrencies replacement) override;
  void ReplaceConversions(CurrencyConversionChart replacement) override;
  void SetCurrencies(const std::vector<WalletCurrency>& known) override;
  bool SpendCurrency(const std::string& type, std::int64_t amount) override;
  void EarnCurrency(const std::string& type, std::int64_t amount) override;

 private:
  [[nodiscard]] std::int64_t& AmountOf(const std::string& type) const;

  std::shared_ptr<WalletCurrencies> currencies;
  std::set<std::string> currencyTypes;
  CurrencyConversionChart conversions;
};

}  // namespace Corvana::Platform::Wallet
