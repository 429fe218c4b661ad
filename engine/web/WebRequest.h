#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace Engine {

/// Header fields in the order they were first set. Names compare without regard to case.
class HttpHeaders {
 public:
  using Field = std::pair<std::string, std::string>;

  /// Setting a name again replaces its value, and its spelling.
  void Set(std::string name, std::string value);
  [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;

  [[nodiscard]] const std::vector<Field>& Fields() const { return fields; }

 private:
  std::vector<Field> fields;
};

struct WebRequest {
  std::string Method = "GET";
  std::string Url;
  HttpHeaders Headers;
  std::string Body;
  /// For the whole request, redirects included. Zero means none; a dead connection ends by itself all the same.
  std::chrono::milliseconds Timeout{0};
  /// The longest body that the caller takes, in bytes: a longer answer is not kept, and fails as too large. Zero
  /// leaves only the transport's own limit.
  std::size_t LargestBody = 0;
};

enum class WebRequestState { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

constexpr auto NamesOf(WebRequestState) {
  using enum WebRequestState;
  return Base::EnumNames<WebRequestState>({{InProgress, "InProgress"},
                                           {Success, "Success"},
                                           {ConnectionError, "ConnectionError"},
                                           {ProtocolError, "ProtocolError"},
                                           {DataProcessingError, "DataProcessingError"}});
}

struct WebResponse {
  static constexpr std::string_view TimeoutError = "Request timeout";

  /// A success, or a protocol error for a status from 400 up and for a redirect (3xx but 304), which is not the answer
  /// asked for: its error names the origin that the redirect gives, if any.
  [[nodiscard]] static WebResponse Answered(int statusCode, std::string body, HttpHeaders headers = {});
  [[nodiscard]] static WebResponse ConnectionFailed(std::string_view error);
  /// A data processing error, without the body.
  [[nodiscard]] static WebResponse TooLarge();

  WebRequestState State = WebRequestState::InProgress;
  /// Empty on success. It never quotes the URL or a header, but for the origin of a redirect.
  std::string Error;
  /// 0 when no whole answer arrived.
  int StatusCode = 0;
  HttpHeaders Headers;
  std::string Body;
  /// The host's uptime when the transport had the answer, before it waited for the main thread.
  Base::TimeSpan ReceivedAt{0};
};

}  // namespace Engine
