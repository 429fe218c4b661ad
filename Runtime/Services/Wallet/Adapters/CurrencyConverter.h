#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "API/Store/ExtensionPoints.h"
#include "Runtime/Services/Wallet/Providers/WalletProvider.h"

namespace Corvana::Platform::Wallet {

/// Pays for every conversion with one currency, and knows no conversion without it. Throws what the cache and the
/// calculator throw.
class CurrencyConverter final : public Store::ICurrencyConverter {
 public:
  CurrencyConverter(std::shared_ptr<IWalletCache> cache, std::shared_ptr<IWalletProvider> walletProvider,
                    std::optional<std::string> currencyConversionSource)
      : cache(std::move(cache)),
        walletProvider(std::move(walletProvider)),
        currencyConversionSource(std::move(currencyConversionSource)) {}

  [[nodiscard]] bool ExistsConversionsTo(const std::vector<std::string>& currencies) const override;
  [[nodiscard]] CurrencyAmounts MissingCurrencies(const CurrencyAmounts& expectedCurrencies) const override;
  [[nodiscard]] std::vector<ConversionPair> GetConversionPairs(const CurrencyAmounts& amounts) const override;
  [[nodiscard]] CurrencyAmounts GetConversionCosts(const CurrencyAmounts& amounts) const override;
  void ConvertCurrencies(const std::vector<ConversionPair>& currenciesToBeConverted, Callback<> onSuccess,
                         Callback<> onFailure) override;

 private:
  const std::shared_ptr<IWalletCache> cache;
  const std::shared_ptr<IWalletProvider> walletProvider;
  const std::optional<std::string> currencyConversionSource;
};

}  // namespace Corvana::Platform::Wallet
