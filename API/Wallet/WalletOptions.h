#pragma once

#include <functional>
#include <optional>

#include "API/Wallet/WalletError.h"

namespace Corvana::Platform::Wallet {

class IWallet;

struct WalletOptions {
  /// Called once, when the start ends; it waits for the first sign-in of the run that succeeds. The wallet is null when
  /// it could not be built or its content could not be fetched.
  std::function<void(IWallet*, const std::optional<WalletError>&)> Initialized{};
};

}  // namespace Corvana::Platform::Wallet
