/*
 * Sends the wallet's requests and unpacks their answers before calling back. Requests that answer
 * with a balance share SendForBalance, while initialization and conversion rates unpack their own
 * answers. Initialization has a second step that can fail after a successful response, because its
 * config arrives as JSON text inside the answer.
 */
#include "Runtime/Services/Wallet/Handlers/WalletHandler.h"

#include <optional>

#include "Runtime/Services/Wallet/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Wallet {
namespace {

using namespace HandlerUtils;
using namespace Service;

// Turns a JSON error into an empty result, so that the caller can report it through the failure
// callback. Exceptions of other types pass through.
std::optional<Models::WalletConfig> DecodeConfig(const std::string& text) {
  try {
    return Base::FromJsonText<Models::WalletConfig>(text);
  } catch (const Base::JsonError&) {
    return std::nullopt;
  }
}

// Built by hand, since the response itself was readable and yields no error of its own. The status
// of 500 is fixed here, not taken from the response, and the metadata keys let callers treat it
// like a failed request.
Error UndecodableConfig() {
  return {ErrorCode,
          "failed to deserialize wallet config JSON",
          {{"statusCode", 500},
           {"response", Base::JsonValue()},
           {"deserializationException", "error wallet config deserialization"}}};
}

}  // namespace

void WalletHandler::Initialize(Callback<Models::WalletInitializationData> onSuccess, Callback<Error> onFailure) {
  // The failure callback is copied here because it is needed twice: for a config that can't be
  // decoded, and below for a failed request. Moving it into the lambda would leave nothing to pass
  // on. The success callback has one user and can be moved.
  const auto decode = [onSuccess = std::move(onSuccess), onFailure](const InitializeResponse& answer) {
    const auto config = DecodeConfig(answer.WalletConfigJson);
    // Returns early, so a balance is not handed on without its config.
    if (!config) return Notify(onFailure, UndecodableConfig());
    Notify(onSuccess, Models::WalletInitializationData{answer.WalletBalance, *config});
  };
  Requests::Send<InitializeResponse>(*networkClient, {.Route = serviceRouteProvider.InitializeRoute()}, decode,
                                     std::move(onFailure));
}

void WalletHandler::GetWalletBalance(Callback<Models::WalletBalance> onSuccess, Callback<Error> onFailure) {
  SendForBalance<GetWalletBalanceResponse>(*networkClient, {.Route = serviceRouteProvider.GetWalletRoute()},
                                           std::move(onSuccess), std::move(onFailure));
}

void WalletHandler::ConvertFunds(const std::string& source, const std::string& destination,
                                 std::int64_t destinationAmount, const std::string& reason,
                                 Callback<Models::WalletBalance> onSuccess, Callback<Error> onFailure) {
  // The order matters: source, destination and reason are strings, so a mix-up would compile. The
  // amount counts units of the destination currency, and no price is worked out here.
  const ConvertFundsRequest body{source, destination, destinationAmount, reason};
  SendForBalance<ConvertFundsResponse>(*networkClient,
                                       {.Route = serviceRouteProvider.ConvertFundsRoute(), .Body = body},
                                       std::move(onSuccess), std::move(onFailure));
}

void WalletHandler::GetConversionRates(Callback<std::vector<Models::WalletConversionDefinition>> onSuccess,
                                       Callback<Error> onFailure) {
  const auto handOn = [onSuccess = std::move(onSuccess)](const GetConversionRatesResponse& answer) {
    // The rates are dereferenced unchecked, so an answer that gets here must contain them.
    Notify(onSuccess, *answer.ConversionRates);
  };
  Requests::Send<GetConversionRatesResponse>(*networkClient, {.Route = serviceRouteProvider.GetConversionRatesRoute()},
                                             handOn, std::move(onFailure));
}

void WalletHandler::DeductFunds(const TransactionParams& transactionParams, Callback<Models::WalletBalance> onSuccess,
                                Callback<Error> onFailure) {
  // Takes the same two parts of the parameters as adding funds does, in the same order.
  const DeductFundsRequest body{transactionParams.Currencies, transactionParams.TransactionLocation};
  SendForBalance<DeductFundsResponse>(*networkClient, {.Route = serviceRouteProvider.DeductFundsRoute(), .Body = body},
                                      std::move(onSuccess), std::move(onFailure));
}

}  // namespace Corvana::Platform::Wallet
