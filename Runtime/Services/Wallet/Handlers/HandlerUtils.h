#pragma once

#include <optional>
#include <utility>

#include "Runtime/Core/Networking/ServiceRoute.h"
#include "Runtime/Services/Wallet/API/Service.h"

namespace Corvana::Platform::Wallet::HandlerUtils {

inline constexpr const char* ErrorCode = "NetworkResponseError";

/// Nothing for a response without an error.
template <class T>
[[nodiscard]] std::optional<Error> ConvertResponseErrorToWalletError(IPlatformNetworkResponse<T>& res) {
  auto error = ResponseError(ErrorCode, res, res.DeserializationException);
  if (error && !res.DeserializationException) error->Metadata.Set("deserializationException", "");
  return error;
}

template <class Answer>
void Send(IPlatformNetworking& networking, RouteRequest request, Callback<Answer> success, Callback<Error> failure) {
  SendOnRoute(networking, std::move(request), ConvertResponseErrorToWalletError<Answer>, std::move(success),
              std::move(failure));
}

/// For the routes that answer with the balance.
template <class Answer>
void SendForBalance(IPlatformNetworking& networking, RouteRequest request, Callback<Models::WalletBalance> success,
                    Callback<Error> failure) {
  const auto handOn = [success = std::move(success)](const Answer& answer) { Notify(success, answer.WalletBalance); };
  Send<Answer>(networking, std::move(request), handOn, std::move(failure));
}

}  // namespace Corvana::Platform::Wallet::HandlerUtils
