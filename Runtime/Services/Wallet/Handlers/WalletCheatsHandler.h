/*
 * Declares the handler that adds funds to a wallet, apart from the handler for the ordinary wallet
 * requests. Its result comes through one of two callbacks, not as a return value.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Wallet/IWallet.h"
#include "Runtime/Services/Wallet/API/Models.h"
#include "Runtime/Services/Wallet/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Wallet {

class IWalletCheatsHandler {
 public:
  virtual ~IWalletCheatsHandler() = default;

  virtual void AddFunds(const TransactionParams& transactionParams, Callback<Models::WalletBalance> onSuccess,
                        Callback<Error> onFailure) = 0;
};

class WalletCheatsHandler final : public IWalletCheatsHandler {
 public:
  explicit WalletCheatsHandler(std::shared_ptr<IPlatformNetworking> networkClient)
      : networkClient(std::move(networkClient)) {}

  void AddFunds(const TransactionParams& transactionParams, Callback<Models::WalletBalance> onSuccess,
                Callback<Error> onFailure) override;

 private:
  // Dereferenced when a request is sent, so it must not be null.
  const std::shared_ptr<IPlatformNetworking> networkClient;
  // Default-constructed, hence bound to the provider's default host.
  const ServiceRouteProvider serviceRouteProvider;
};

}  // namespace Corvana::Platform::Wallet
