#pragma once

#include <memory>

#include "API/Analytics/IAnalytics.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/Store/ExtensionPoints.h"
#include "API/Wallet/IWallet.h"
#include "API/Wallet/WalletOptions.h"

namespace Corvana::Platform::Wallet {

/// The wallet as the builder drives it.
class IWalletInternal : public IWallet {
 public:
  /// May be tried again after a failure.
  virtual void Initialize(const WalletOptions& walletOptions, std::shared_ptr<IAnalytics> analytics,
                          std::shared_ptr<IPlatformNetworking> networking) = 0;

  // Null until Initialize is called. They stay good when it is called again.
  [[nodiscard]] virtual std::shared_ptr<Store::ICharger> CurrencyCharger() const = 0;
  [[nodiscard]] virtual std::shared_ptr<Store::ICurrencyConverter> CurrencyConverter() const = 0;
};

}  // namespace Corvana::Platform::Wallet
