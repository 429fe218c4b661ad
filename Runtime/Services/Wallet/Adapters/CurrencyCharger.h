#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "API/Store/ExtensionPoints.h"
#include "Runtime/Services/Wallet/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Wallet/Cache/WalletCache.h"

namespace Corvana::Platform::Wallet {

/// Debits only the cache, since the store service charges the wallet itself. Throws what the cache throws, and
/// Store::ExtensionNotReady while the wallet has not started.
class CurrencyCharger final : public Store::ICharger {
 public:
  CurrencyCharger(std::shared_ptr<IWalletCache> cache, std::shared_ptr<IAnalyticsSender> analyticsSender,
                  std::function<bool()> isReady)
      : cache(std::move(cache)), analyticsSender(std::move(analyticsSender)), isReady(std::move(isReady)) {}

  [[nodiscard]] bool SpendCurrencies(const CurrencyAmounts& currencies, const std::string& reason) override;
  [[nodiscard]] bool HasEnoughCurrency(const CurrencyAmounts& currencies) const override;
  /// In the cache alone, as the charge was.
  void ReturnCurrencies(const CurrencyAmounts& currencies, const std::string& reason) override;

 private:
  const std::shared_ptr<IWalletCache> cache;
  void CheckReady() const;

  const std::shared_ptr<IAnalyticsSender> analyticsSender;
  const std::function<bool()> isReady;
};

}  // namespace Corvana::Platform::Wallet
