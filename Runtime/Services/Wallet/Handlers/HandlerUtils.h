/*
 * Shared plumbing for the wallet's handlers: it fixes how a failed response becomes a wallet
 * error, and sends requests whose answer carries a balance.
 */
#pragma once

#include <optional>
#include <utility>

#include "Runtime/Core/Networking/ServiceRequests.h"
#include "Runtime/Services/Wallet/API/Service.h"

namespace Corvana::Platform::Wallet::HandlerUtils {

// Also used for a wallet config that can't be decoded, so both failures bear the same code.
inline constexpr const char* ErrorCode = "NetworkResponseError";

[[nodiscard]] inline std::optional<Error> ConvertResponseErrorToWalletError(
    const RawNetworkResponse& res, const std::exception_ptr& deserializationException) {
  auto error = ResponseError(ErrorCode, res, deserializationException);
  // Adds the key when nothing was thrown, so that readers of the metadata find it in that case
  // too.
  if (error && !deserializationException) error->Metadata.Set("deserializationException", "");
  return error;
}

using Requests = ServiceRequests<&ConvertResponseErrorToWalletError>;

/// For the routes that answer with the balance.
template <class Answer>
void SendForBalance(IPlatformNetworking& networking, RouteRequest request, Callback<Models::WalletBalance> success,
                    Callback<Error> failure) {
  // Answer needs a WalletBalance member, and that part alone reaches the caller.
  const auto handOn = [success = std::move(success)](const Answer& answer) { Notify(success, answer.WalletBalance); };
  Requests::Send<Answer>(networking, std::move(request), handOn, std::move(failure));
}

}  // namespace Corvana::Platform::Wallet::HandlerUtils
