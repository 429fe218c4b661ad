/*
 * Declares the reporting side of the wallet as an interface and its one implementation here, which
 * builds analytics events. The four methods take plain values and return nothing, so a caller
 * needs to know neither the event types nor the dispatching. The implementation shares ownership
 * of its two services and holds no other state, so its methods may be called in any order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "API/Analytics/IAnalytics.h"
#include "API/Threading/IPlatformThreading.h"
#include "API/Wallet/Currency.h"

namespace Corvana::Platform::Wallet {

class IAnalyticsSender {
 public:
  virtual ~IAnalyticsSender() = default;

  // The caller supplies the balance along with the amount. It is reported as given, not worked out
  // or compared here.
  virtual void EarnCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                            const std::string& reason) = 0;
  virtual void SpendCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                             const std::string& reason) = 0;
  // Arguments come in pairs, source before destination. The two amounts and two balances are
  // neighbours of the same type, so swapping them would still compile.
  virtual void ConvertCurrency(const std::string& source, const std::string& destination, std::int64_t sourceAmount,
                               std::int64_t destinationAmount, std::int64_t sourceBalance,
                               std::int64_t destinationBalance, const std::string& reason) = 0;
  virtual void CurrenciesBalance(const CurrencyAmounts& currencies) = 0;
};

class AnalyticsSender final : public IAnalyticsSender {
 public:
  // Inside the initializers the names mean the parameters, which hide the members of the same
  // name.
  AnalyticsSender(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPlatformThreading> threadDispatcher)
      : analytics(std::move(analytics)), threadDispatcher(std::move(threadDispatcher)) {}

  void EarnCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                    const std::string& reason) override;
  void SpendCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                     const std::string& reason) override;
  void ConvertCurrency(const std::string& source, const std::string& destination, std::int64_t sourceAmount,
                       std::int64_t destinationAmount, std::int64_t sourceBalance, std::int64_t destinationBalance,
                       const std::string& reason) override;
  void CurrenciesBalance(const CurrencyAmounts& currencies) override;

 private:
  const std::shared_ptr<IAnalytics> analytics;
  // Dereferenced for each event, so it must be set when the sender is built.
  const std::shared_ptr<IPlatformThreading> threadDispatcher;
};

}  // namespace Corvana::Platform::Wallet
