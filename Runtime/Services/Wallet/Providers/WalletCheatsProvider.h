/*
 * Declares the cheat that credits currency through the cache and, under the syncing policy, the
 * service. The implementation only combines the collaborators given to its constructor and keeps
 * no balances of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Wallet/Cache/WalletCache.h"
#include "Runtime/Services/Wallet/Encoders/WalletEncoder.h"
#include "Runtime/Services/Wallet/Handlers/WalletCheatsHandler.h"

namespace Corvana::Platform::Wallet {

/// Free currency for development. The public interface does not reach it.
class IWalletCheatsProvider {
 public:
  virtual ~IWalletCheatsProvider() = default;

  /// The cache is credited first, and stays so when the service refuses.
  virtual void AddFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                        Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) = 0;
};

class WalletCheatsProvider final : public IWalletCheatsProvider {
 public:
  WalletCheatsProvider(std::shared_ptr<IWalletCheatsHandler> handler, std::shared_ptr<IWalletCache> cache,
                       std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IWalletEncoder> encoder)
      : handler(std::move(handler)), cache(std::move(cache)), logger(std::move(logger)), encoder(std::move(encoder)) {}

  // Under SyncCacheWithService the balance handed to onSuccess is the service's; under other
  // policies it lists only the credited currencies.
  void AddFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) override;

 private:
  const std::shared_ptr<IWalletCheatsHandler> handler;
  // Wallet gives the same cache to its WalletProvider, so a credit made here shows in ordinary
  // balance reads.
  const std::shared_ptr<IWalletCache> cache;
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IWalletEncoder> encoder;
};

}  // namespace Corvana::Platform::Wallet
