#pragma once

#include <optional>
#include <string>
#include <utility>

#include "API/Store/Product.h"
#include "Runtime/Core/Networking/ServiceRoute.h"
#include "Runtime/Services/Store/API/Service.h"

namespace Corvana::Platform::Store::HandlerUtils {

/// Nothing for a response without an error.
template <class T>
[[nodiscard]] std::optional<Error> ConvertResponseErrorToStoreError(IPlatformNetworkResponse<T>& res) {
  return ResponseError("ResponseError", res, res.DeserializationException);
}

template <class Answer>
void Send(IPlatformNetworking& networking, RouteRequest request, Callback<Answer> success, Callback<Error> failure) {
  SendOnRoute(networking, std::move(request), ConvertResponseErrorToStoreError<Answer>, std::move(success),
              std::move(failure));
}

/// For an answer that carries nothing.
template <class Answer>
void SendCommand(IPlatformNetworking& networking, RouteRequest request, Callback<> success, Callback<Error> failure) {
  Send<Answer>(networking, std::move(request), Then<Answer>(std::move(success)), std::move(failure));
}

/// The service's word for an offer's id or source that is absent or empty.
inline constexpr const char* Undefined = "undefined";

[[nodiscard]] inline std::string OrUndefined(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : Undefined;
}

[[nodiscard]] inline bool TakesOfferRoute(IReadOnlyProduct& product) {
  return OrUndefined(product.Source) != Undefined;
}

}  // namespace Corvana::Platform::Store::HandlerUtils
