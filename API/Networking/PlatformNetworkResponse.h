#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "base/JsonMapping.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Corvana::Platform {

/// The status codes that the client produces itself.
enum class NetworkError { InternalError = -1, Timeout = -2 };

struct NetworkResponseError {
  /// "ProtocolError" for a status from 400 up, "ConnectionError" when no answer came, or why the request was refused.
  std::string Message{};
};

/// How a request ended, before its body is decoded.
struct RawNetworkResponse {
  /// Absent when the request was never sent. A server's error body is read from here.
  std::optional<std::string> RawData{};
  /// The HTTP status, 0 when no answer came, or a NetworkError.
  int StatusCode = 0;
  /// Present exactly when the request failed.
  std::optional<NetworkResponseError> Error{};

  /// Of a failed request: its message and its status, such as "ProtocolError (404)".
  [[nodiscard]] std::string ErrorText() const;
};

/// Test Error first, then Data: a success may have no body, and a failure's body may happen to decode.
template <class T>
struct PlatformNetworkResponse : RawNetworkResponse {
  /// Absent when the body is empty or null, or does not decode.
  std::optional<T> Data{};
  /// Why the body did not decode.
  std::exception_ptr DeserializationException{};
};

template <class T>
using IPlatformNetworkResponse = const PlatformNetworkResponse<T>;

/// Reads the Protocol Buffers JSON mapping. Throws Base::JsonError, also for a field that the message does not define.
void ParseMessageJson(const std::string& text, google::protobuf::Message& message);
/// Writes the Protocol Buffers JSON mapping.
[[nodiscard]] std::string MessageToJson(const google::protobuf::Message& message);

/// T is a Protocol Buffers message, or anything that base/JsonMapping.h reads.
template <class T>
[[nodiscard]] PlatformNetworkResponse<T> DecodeResponse(RawNetworkResponse raw) {
  PlatformNetworkResponse<T> response{std::move(raw), std::nullopt, nullptr};
  if (!response.RawData || response.RawData->empty()) return response;
  try {
    if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
      ParseMessageJson(*response.RawData, response.Data.emplace());
    } else {
      response.Data = Base::FromJsonText<std::optional<T>>(*response.RawData);
    }
  } catch (const std::exception&) {
    response.Data.reset();
    response.DeserializationException = std::current_exception();
  }
  return response;
}

}  // namespace Corvana::Platform
