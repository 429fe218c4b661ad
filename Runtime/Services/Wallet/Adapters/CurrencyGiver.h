#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Services/Wallet/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Wallet/Cache/WalletCache.h"

namespace Corvana::Platform::Wallet {

class ICurrencyGiver {
 public:
  virtual ~ICurrencyGiver() = default;

  void Give(const std::vector<Currency>& currencies) { Give("", currencies); }
  /// Gives all of them, or throws what the cache throws and gives none.
  virtual void Give(const std::string& kind, const std::vector<Currency>& currencies) = 0;
};

class CurrencyGiver final : public ICurrencyGiver {
 public:
  CurrencyGiver(std::shared_ptr<IWalletCache> cache, std::shared_ptr<IAnalyticsSender> analyticsSender)
      : cache(std::move(cache)), analyticsSender(std::move(analyticsSender)) {}

  using ICurrencyGiver::Give;
  void Give(const std::string& kind, const std::vector<Currency>& currencies) override;

 private:
  const std::shared_ptr<IWalletCache> cache;
  const std::shared_ptr<IAnalyticsSender> analyticsSender;
};

}  // namespace Corvana::Platform::Wallet
