#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Corvana::Platform {

/// How one attempt ended.
struct PlatformEngineWebRequestResponse {
  std::string Data;
  int StatusCode = 0;
  std::string ErrorMessage;
  bool IsError = false;
  bool IsTimeout = false;
};

using IPlatformEngineWebRequestResponse = const PlatformEngineWebRequestResponse;

/// What carries the HTTP client's attempts. Main thread only.
class IPlatformEngineWebRequest {
 public:
  virtual ~IPlatformEngineWebRequest() = default;

  virtual Engine::Task<PlatformEngineWebRequestResponse> SendWebRequest(Engine::WebRequest request) = 0;
};

/// The engine's web client. A failure's message is the name of its state, and a time-out is told by the engine's own
/// error text, whichever state carries it: an expired time-out is a "ConnectionError" that is never retried.
class PlatformEngineWebRequest final : public IPlatformEngineWebRequest {
 public:
  Engine::Task<PlatformEngineWebRequestResponse> SendWebRequest(Engine::WebRequest request) override;
};

}  // namespace Corvana::Platform
