#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "API/Clans/ClanError.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/Networking/PlatformNetworkResponse.h"
#include "Runtime/Core/Networking/ServiceRoute.h"

// What the clan services' failed answers mean. They read the status, the body and whether it decoded, never the
// decoded record.
namespace Corvana::Platform::Clans::HandlerUtils {

/// An empty or absent body does not decode into an answer record either.
template <class T>
[[nodiscard]] bool IsDecoded(IPlatformNetworkResponse<T>& response) {
  return response.Data && !response.DeserializationException;
}

/// What every answer means alike: nothing reported, an unauthorized request, a body that did not decode, or a 400.
[[nodiscard]] std::optional<ClanError> DefaultErrors(const RawNetworkResponse& response, bool isDecoded);
/// The service's reason, read for the phrases that name a type.
[[nodiscard]] ClanError ConvertResponseErrorToClansError(const RawNetworkResponse& response, bool isDecoded);
[[nodiscard]] ClanError ConvertRecommendationResponseErrorToClansError(const RawNetworkResponse& response,
                                                                       bool isDecoded);

template <class T>
[[nodiscard]] std::optional<ClanError> DefaultErrors(IPlatformNetworkResponse<T>& response) {
  return DefaultErrors(response, IsDecoded(response));
}

template <class T>
[[nodiscard]] ClanError ConvertResponseErrorToClansError(IPlatformNetworkResponse<T>& response) {
  return ConvertResponseErrorToClansError(response, IsDecoded(response));
}

template <class T>
[[nodiscard]] ClanError ConvertRecommendationResponseErrorToClansError(IPlatformNetworkResponse<T>& response) {
  return ConvertRecommendationResponseErrorToClansError(response, IsDecoded(response));
}

/// When an answer counts as a success: the service says so in its body ("success"), it does so and the HTTP client
/// reported no error, or the status is 200.
enum class SuccessTest { Plain, Strict, StatusOk };

template <class Answer>
[[nodiscard]] bool Passes(SuccessTest test, IPlatformNetworkResponse<Answer>& response) {
  if (test == SuccessTest::StatusOk) return response.StatusCode == 200;
  if (test == SuccessTest::Strict && response.Error) return false;
  if constexpr (requires { response.Data->Success; }) {
    return response.Data && response.Data->Success;
  } else {
    return false;
  }
}

/// How the answer to one request of an operation is read.
template <class Answer, class Value>
struct Exchange {
  SuccessTest Test = SuccessTest::Plain;
  /// Nothing when the answer lacks what the value is made of; that counts as a failed success test.
  std::function<std::optional<Value>(const Answer&)> Convert;
  ClanError (*ToError)(IPlatformNetworkResponse<Answer>&) = ConvertResponseErrorToClansError<Answer>;
};

/// Calls one of the two callbacks, when it is given.
template <class Answer, class Value>
void Send(IPlatformNetworking& networking, RouteRequest request, Exchange<Answer, Value> exchange,
          Callback<Value> success, Callback<ClanError> failure) {
  const auto read = [test = exchange.Test, convert = std::move(exchange.Convert), toError = exchange.ToError](
                        const PlatformNetworkResponse<Answer>& response) -> Reading<Value, ClanError> {
    if (Passes(test, response) && response.Data) {
      if (auto value = convert(*response.Data)) return *std::move(value);
    }
    return toError(response);
  };
  SendOnRoute<Answer, Value, ClanError>(networking, std::move(request), read, std::move(success), std::move(failure));
}

}  // namespace Corvana::Platform::Clans::HandlerUtils
