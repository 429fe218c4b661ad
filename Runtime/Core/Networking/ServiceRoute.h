#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "API/Core/Error.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Networking/Required.h"
#include "base/Console.h"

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

  /// The route of an EncodedPath, always with the port.
  template <class... Ids>
  [[nodiscard]] ServiceRoute Route(HTTPMethod method, PathFormat<Ids...> path, const Ids&... ids) const {
    return {method, Host + ":" + Port + EncodedPath<Ids...>(path, ids...)};
  }
};

struct RouteRequest {
  ServiceRoute Route;
  std::optional<Base::JsonValue> Body;
  std::optional<PlatformNetworkingOptions> Options;
  /// Not yet percent-encoded.
  NameValueCollection Query = {};
  NameValueCollection Headers = {};
};

[[nodiscard]] inline NetworkRequest ToNetworkRequest(RouteRequest request) {
  return {.Method = request.Route.Method,
          .Url = std::move(request.Route.Path),
          .Options = request.Options,
          .Body = std::move(request.Body),
          .QueryParams = std::move(request.Query),
          .Headers = std::move(request.Headers)};
}

/// Nothing for a response without an error. The metadata is "statusCode", "response" and, when the body did not decode,
/// "deserializationException".
[[nodiscard]] std::optional<Error> ResponseError(std::string code, const RawNetworkResponse& response,
                                                 const std::exception_ptr& deserializationException);

/// An answer that has requirements (Required.h) must have come and be complete; any other must have decoded, and one
/// without members is not read at all.
template <class Answer>
[[nodiscard]] bool IsUsable(const PlatformNetworkResponse<Answer>& response) {
  if constexpr (HasRequirements<Answer>()) {
    return response.Data && IsComplete(*response.Data);
  } else {
    return std::is_empty_v<Answer> || !response.DeserializationException;
  }
}

/// A success whose answer lacks a member it requires (Required.h) is taken as one whose answer did not decode, before
/// any reading sees it: a success without what was asked for is no success. A failure's body is left as it came.
template <class Answer>
void RefuseIncomplete(PlatformNetworkResponse<Answer>& response) {
  if constexpr (HasRequirements<Answer>()) {
    if (response.Error || !response.Data || IsComplete(*response.Data)) return;
    response.Data.reset();
    response.DeserializationException =
        std::make_exception_ptr(Base::JsonError("The answer lacks a member that it requires."));
  }
}

/// What a service's reading makes of the response to a request whose answer is an `Answer`.
template <class Answer, class Read>
using ReadingOf = std::invoke_result_t<const Read&, PlatformNetworkResponse<Answer>>;

/// Every service request on a route goes out through here, or through AwaitOnRoute. `read` turns the response into
/// the service's value or its own failure, whether or not anybody wants it, and `finished` is called once with that.
template <class Answer, class Read>
  requires std::invocable<const Read&, PlatformNetworkResponse<Answer>>
void SendOnRoute(IPlatformNetworking& networking, RouteRequest request, Read read,
                 Callback<ReadingOf<Answer, Read>> finished) {
  auto complete = [read = std::move(read), finished = std::move(finished)](PlatformNetworkResponse<Answer> response) {
    RefuseIncomplete(response);
    Notify(finished, read(std::move(response)));
  };
  networking.SendRequest<Answer>(ToNetworkRequest(std::move(request)), std::move(complete));
}

/// The value of an operation that reports nothing but its success.
struct Done {};

/// A success callback of a value, for a caller who wants to know only that the operation succeeded.
template <class Value = Done>
[[nodiscard]] Callback<Value> Then(Callback<> success) {
  if (!success) return {};
  return [success = std::move(success)](const Value&) { success(); };
}

/// What a service makes of an answer: the value for its success callback, or its own kind of failure.
template <class Value, class Failure>
using Reading = std::variant<Value, Failure>;

/// The same, for a service that answers through a success and a failure callback: exactly one of them is called. A
/// reading that throws makes of the answer one that failed with the exception's text, and reads that, so that the
/// service's own rule names the failure, as a reading that throws in AwaitOnRoute fails its task.
template <class Answer, class Value, class Failure, class Read>
  requires std::same_as<ReadingOf<Answer, Read>, Reading<Value, Failure>>
void SendOnRoute(IPlatformNetworking& networking, RouteRequest request, Read read, Callback<Value> success,
                 Callback<Failure> failure) {
  auto readOrFail = [read = std::move(read)](PlatformNetworkResponse<Answer> response) -> Reading<Value, Failure> {
    try {
      return read(response);
    } catch (...) {
      response.Error =
          NetworkResponseError{"The answer could not be read: " + Base::MessageOf(std::current_exception())};
      response.Data.reset();
      return read(std::move(response));
    }
  };
  auto handOn = [success = std::move(success), failure = std::move(failure)](const Reading<Value, Failure>& reading) {
    if (reading.index() == 0) return Notify(success, std::get<0>(reading));
    Notify(failure, std::get<1>(reading));
  };
  SendOnRoute<Answer>(networking, std::move(request), std::move(readOrFail),
                      Callback<Reading<Value, Failure>>(std::move(handOn)));
}

/// The same, for a service whose success is the answer itself. `toFailure` is the service's mapping from a response
/// with an error to its own kind of failure; an answer that can't be used counts as such a response.
template <class Answer, class Failure>
void SendOnRoute(IPlatformNetworking& networking, RouteRequest request,
                 std::optional<Failure> (*toFailure)(const PlatformNetworkResponse<Answer>&), Callback<Answer> success,
                 Callback<Failure> failure) {
  const auto read = [toFailure](PlatformNetworkResponse<Answer> response) -> Reading<Answer, Failure> {
    if (!response.Error && !IsUsable(response)) response.Error = NetworkResponseError{"The answer could not be read."};
    if (auto error = toFailure(response)) return Reading<Answer, Failure>(std::in_place_index<1>, *std::move(error));
    return Reading<Answer, Failure>(std::in_place_index<0>, std::move(response.Data).value_or(Answer()));
  };
  SendOnRoute<Answer, Answer, Failure>(networking, std::move(request), read, std::move(success), std::move(failure));
}

}  // namespace Corvana::Platform
