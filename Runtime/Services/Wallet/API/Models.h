#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Networking/Required.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Wallet::Models {

struct CurrencyMetadata {
  Base::TextMap PropertyMap;

  static constexpr auto Fields = std::tuple{Base::Key{"propertyMap", &CurrencyMetadata::PropertyMap}};
};

struct WalletCurrency {
  std::string Type;
  std::int64_t Amount = 0;
  Base::OrderedMap<CurrencyMetadata> Metadata;

  static constexpr auto Fields =
      std::tuple{Base::Key{"type", &WalletCurrency::Type}, Base::Key{"amount", &WalletCurrency::Amount},
                 Base::Key{"metadata", &WalletCurrency::Metadata}};
};

struct WalletBalance {
  Required<Base::OrderedMap<WalletCurrency>> Currencies;

  static constexpr auto Fields = std::tuple{Base::Key{"currencies", &WalletBalance::Currencies}};
};

struct WalletConversionDefinition {
  std::string From;
  std::string To;
  float Ratio = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"from", &WalletConversionDefinition::From}, Base::Key{"to", &WalletConversionDefinition::To},
                 Base::Key{"ratio", &WalletConversionDefinition::Ratio}};
};

struct WalletConfig {
  Base::OrderedMap<WalletCurrency> CurrencyTypes;
  std::vector<WalletConversionDefinition> ConversionRates;

  static constexpr auto Fields = std::tuple{Base::Key{"currencyTypes", &WalletConfig::CurrencyTypes},
                                            Base::Key{"conversionRates", &WalletConfig::ConversionRates}};
};

struct WalletInitializationData {
  Models::WalletBalance WalletBalance;
  Models::WalletConfig WalletConfig;

  static constexpr auto Fields = std::tuple{Base::Key{"walletBalance", &WalletInitializationData::WalletBalance},
                                            Base::Key{"walletConfig", &WalletInitializationData::WalletConfig}};
};

}  // namespace Corvana::Platform::Wallet::Models
