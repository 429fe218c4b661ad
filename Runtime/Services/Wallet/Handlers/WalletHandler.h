/*
 * Declares the wallet's requests to its service as an interface with one network implementation.
 * The methods return nothing: a result goes to the success callback as a service model, and an
 * error to the failure callback. Models are not turned into entities here, nor is any balance
 * stored, so both are left to the caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "API/Wallet/IWallet.h"
#include "Runtime/Services/Wallet/API/Models.h"
#include "Runtime/Services/Wallet/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Wallet {

/// One request each. Every error's code names a WalletErrorType, and its metadata has "statusCode".
class IWalletHandler {
 public:
  virtual ~IWalletHandler() = default;

  // Delivers balance and config together. It can fail even after a good response, when the config
  // text can't be decoded.
  virtual void Initialize(Callback<Models::WalletInitializationData> onSuccess, Callback<Error> onFailure) = 0;
  virtual void GetWalletBalance(Callback<Models::WalletBalance> onSuccess, Callback<Error> onFailure) = 0;
  // The caller states how much of the destination currency it wants, not how much of the source to
  // give up.
  virtual void ConvertFunds(const std::string& source, const std::string& destination, std::int64_t destinationAmount,
                            const std::string& reason, Callback<Models::WalletBalance> onSuccess,
                            Callback<Error> onFailure) = 0;
  // The definitions come as the service sent them, unusable ratios included, since they are not
  // filtered here.
  virtual void GetConversionRates(Callback<std::vector<Models::WalletConversionDefinition>> onSuccess,
                                  Callback<Error> onFailure) = 0;
  // Succeeds with the balance from the service's answer, not with one computed from the deducted
  // amounts.
  virtual void DeductFunds(const TransactionParams& transactionParams, Callback<Models::WalletBalance> onSuccess,
                           Callback<Error> onFailure) = 0;
};

class WalletHandler final : public IWalletHandler {
 public:
  explicit WalletHandler(std::shared_ptr<IPlatformNetworking> networkClient)
      : networkClient(std::move(networkClient)) {}

  void Initialize(Callback<Models::WalletInitializationData> onSuccess, Callback<Error> onFailure) override;
  void GetWalletBalance(Callback<Models::WalletBalance> onSuccess, Callback<Error> onFailure) override;
  void ConvertFunds(const std::string& source, const std::string& destination, std::int64_t destinationAmount,
                    const std::string& reason, Callback<Models::WalletBalance> onSuccess,
                    Callback<Error> onFailure) override;
  void GetConversionRates(Callback<std::vector<Models::WalletConversionDefinition>> onSuccess,
                          Callback<Error> onFailure) override;
  void DeductFunds(const TransactionParams& transactionParams, Callback<Models::WalletBalance> onSuccess,
                   Callback<Error> onFailure) override;

 private:
  // Shared with whoever else uses the client, and dereferenced for each request, so it must not be
  // null.
  const std::shared_ptr<IPlatformNetworking> networkClient;
  // Takes no address from the constructor, so requests go to the provider's default host.
  const ServiceRouteProvider serviceRouteProvider;
};

}  // namespace Corvana::Platform::Wallet
