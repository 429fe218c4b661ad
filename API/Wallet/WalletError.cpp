#include "API/Wallet/WalletError.h"

#include <utility>

#include <fmt/core.h>

namespace Corvana::Platform::Wallet {

WalletError WalletError::FromCode(std::string_view code, std::string reason) {
  const auto type = Base::ParseEnum<WalletErrorType>(code);
  if (!type) throw std::invalid_argument(fmt::format("There is no such wallet error: {}", code));
  return {*type, std::move(reason)};
}

std::string WalletError::ToString() const { return fmt::format("{0}: {1}", Base::EnumName(Error), Reason); }

}  // namespace Corvana::Platform::Wallet
