#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Ambient.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Engine {

/// What carries requests to their servers: libcurl, or a script in a test.
class IWebTransport {
 public:
  using Completion = std::function<void(WebResponse)>;

  /// Drops the requests in flight, without calling back.
  virtual ~IWebTransport() = default;

  /// Does not block. The completion is called once, on any thread.
  virtual void Send(WebRequest request, Completion completion) = 0;
};

/// Whether a text can be a header's value or a URL: one line, without a null character.
[[nodiscard]] bool IsOneLine(std::string_view text);

class WebClient : public Ambient<WebClient> {
 public:
  explicit WebClient(std::unique_ptr<IWebTransport> transport) : transport(std::move(transport)) {}

  /// Completes on the main thread, in a later frame, and reports every failure as a response. A request whose method,
  /// URL or headers could break out of their place on the wire is not sent, and ends as a connection error. An answer
  /// longer than the request's LargestBody ends as too large, whatever the transport.
  Task<WebResponse> Send(WebRequest request);

 private:
  std::unique_ptr<IWebTransport> transport;
};

}  // namespace Engine
