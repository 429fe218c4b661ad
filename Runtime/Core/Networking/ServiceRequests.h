#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "API/Core/Error.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Networking/ServiceRoute.h"

namespace Corvana::Platform {

/// A service's own reading of a response as its Error: nothing for a response without an error.
using ToServiceError = std::optional<Error> (*)(const RawNetworkResponse& response,
                                                const std::exception_ptr& deserializationException);

/// The requests of a service whose failed answers all become its Error alike, through `ToError`.
template <ToServiceError ToError>
struct ServiceRequests {
  template <class Answer>
  static void Send(IPlatformNetworking& networking, RouteRequest request, Callback<Answer> success,
                   Callback<Error> failure) {
    SendOnRoute(networking, std::move(request), &ErrorOf<Answer>, std::move(success), std::move(failure));
  }

 private:
  template <class Answer>
  static std::optional<Error> ErrorOf(const PlatformNetworkResponse<Answer>& response) {
    return ToError(response, response.DeserializationException);
  }
};

}  // namespace Corvana::Platform
