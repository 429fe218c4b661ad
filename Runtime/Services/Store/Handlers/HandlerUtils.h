/*
 * Holds what the store handlers share: requests whose failures are converted to the store's Error,
 * a shortcut for answers without content, and the rule that decides between the offer routes and
 * the plain ones.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "API/Store/Product.h"
#include "Runtime/Core/Networking/ServiceRequests.h"
#include "Runtime/Services/Store/API/Service.h"

namespace Corvana::Platform::Store::HandlerUtils {

// Its address is a template argument of Requests below, so the signature must stay what
// ServiceRequests expects.
[[nodiscard]] inline std::optional<Error> ConvertResponseErrorToStoreError(
    const RawNetworkResponse& res, const std::exception_ptr& deserializationException) {
  return ResponseError("ResponseError", res, deserializationException);
}

using Requests = ServiceRequests<&ConvertResponseErrorToStoreError>;

/// For an answer that carries nothing.
template <class Answer>
void SendCommand(IPlatformNetworking& networking, RouteRequest request, Callback<> success, Callback<Error> failure) {
  Requests::Send<Answer>(networking, std::move(request), Then<Answer>(std::move(success)), std::move(failure));
}

/// The service's word for an offer's id or source that is absent or empty.
inline constexpr const char* Undefined = "undefined";

// Both nullopt and an empty string give "undefined", while "abc" stays "abc".
[[nodiscard]] inline std::string OrUndefined(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : Undefined;
}

// The source alone decides, not the offer id. A source that is literally "undefined" counts as
// absent too.
[[nodiscard]] inline bool TakesOfferRoute(IReadOnlyProduct& product) {
  return OrUndefined(product.Source) != Undefined;
}

}  // namespace Corvana::Platform::Store::HandlerUtils
