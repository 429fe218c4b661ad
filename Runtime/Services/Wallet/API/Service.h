#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Wallet/Currency.h"
#include "Runtime/Core/Networking/Required.h"
#include "Runtime/Services/Wallet/API/Models.h"

namespace Corvana::Platform::Wallet::Service {

struct DeductFundsRequest {
  CurrencyAmounts Currencies;
  std::optional<std::string> Reason;

  static constexpr auto Fields = std::tuple{Base::Key{"currencies", &DeductFundsRequest::Currencies},
                                            Base::Key{"reason", &DeductFundsRequest::Reason}};
};

using AddFundsRequest = DeductFundsRequest;

struct ConvertFundsRequest {
  std::string SourceCurrencyType;
  std::string DestinationCurrencyType;
  std::int64_t DestinationCurrencyAmount = 0;
  std::string Reason;

  static constexpr auto Fields =
      std::tuple{Base::Key{"sourceCurrencyType", &ConvertFundsRequest::SourceCurrencyType},
                 Base::Key{"destinationCurrencyType", &ConvertFundsRequest::DestinationCurrencyType},
                 Base::Key{"destinationCurrencyAmount", &ConvertFundsRequest::DestinationCurrencyAmount},
                 Base::Key{"reason", &ConvertFundsRequest::Reason}};
};

struct InitializeResponse {
  std::string WalletConfigJson;
  Models::WalletBalance WalletBalance;

  static constexpr auto Fields = std::tuple{Base::Key{"walletConfigJson", &InitializeResponse::WalletConfigJson},
                                            Base::Key{"walletBalance", &InitializeResponse::WalletBalance}};
};

struct GetConversionRatesResponse {
  Required<std::vector<Models::WalletConversionDefinition>> ConversionRates;

  static constexpr auto Fields = std::tuple{Base::Key{"conversionRates", &GetConversionRatesResponse::ConversionRates}};
};

struct GetWalletBalanceResponse {
  Models::WalletBalance WalletBalance;

  static constexpr auto Fields = std::tuple{Base::Key{"walletBalance", &GetWalletBalanceResponse::WalletBalance}};
};

using DeductFundsResponse = GetWalletBalanceResponse;
using ConvertFundsResponse = GetWalletBalanceResponse;
using AddFundsResponse = GetWalletBalanceResponse;

}  // namespace Corvana::Platform::Wallet::Service
