#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "API/Core/Error.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {

struct ServiceRoute {
  HTTPMethod Method = HTTPMethod::Unknown;
  /// The whole URL.
  std::string Path;
};

/// Where a service listens.
struct ServiceAddress {
  static constexpr const char* DefaultPort = "443";

  /// The scheme and the host's name.
  std::string Host;
  std::string Port = DefaultPort;

  /// With the port that the host's setting names, if it names one.
  [[nodiscard]] static ServiceAddress Of(const PlatformServices::ServiceHost& host);

  [[nodiscard]] ServiceRoute Route(HTTPMethod method, std::string_view path) const;
  /// A path in which each "{}" becomes an id encoded as one segment, as in PlatformServices::ServiceHost::Url. The HTTP
  /// client refuses the route when an id is "." or "..".
  template <class... Ids>
    requires(sizeof...(Ids) > 0)
  [[nodiscard]] ServiceRoute Route(HTTPMethod method,
                                   fmt::format_string<decltype(PercentEncode(std::declval<Ids>()))...> path,
                                   const Ids&... ids) const {
    return Route(method, std::string_view(fmt::format(path, PercentEncode(ids)...)));
  }
};

struct RouteRequest {
  ServiceRoute Route;
  std::optional<Base::JsonValue> Body;
  std::optional<PlatformNetworkingOptions> Options;
};

/// Nothing for a response without an error. The metadata is "statusCode", "response" and, when the body did not decode,
/// "deserializationException".
[[nodiscard]] std::optional<Error> ResponseError(std::string code, const RawNetworkResponse& response,
                                                 const std::exception_ptr& deserializationException);

/// An answer's type says what it must carry through IsComplete. One without members is not read at all.
template <class Answer>
[[nodiscard]] bool IsUsable(const PlatformNetworkResponse<Answer>& response) {
  if constexpr (requires { response.Data->IsComplete(); }) {
    return response.Data && response.Data->IsComplete();
  } else {
    return std::is_empty_v<Answer> || !response.DeserializationException;
  }
}

/// Calls exactly one of the two callbacks. `toFailure` is the service's mapping from a response with an error to its
/// own kind of failure; an answer that can't be used counts as such a response.
template <class Answer, class Failure>
void SendOnRoute(IPlatformNetworking& networking, RouteRequest request,
                 std::optional<Failure> (*toFailure)(const PlatformNetworkResponse<Answer>&), Callback<Answer> success,
                 Callback<Failure> failure) {
  const auto complete = [toFailure, success = std::move(success),
                         failure = std::move(failure)](PlatformNetworkResponse<Answer> response) {
    if (!response.Error && !IsUsable(response)) response.Error = NetworkResponseError{"The answer could not be read."};
    if (const auto error = toFailure(response)) return Notify(failure, *error);
    Notify(success, std::move(response.Data).value_or(Answer()));
  };
  networking.SendRequest<Answer>({.Method = request.Route.Method,
                                  .Url = std::move(request.Route.Path),
                                  .Options = request.Options,
                                  .Body = std::move(request.Body)},
                                 complete);
}

}  // namespace Corvana::Platform
