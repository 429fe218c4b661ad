#include "Runtime/Core/Networking/PlatformEngineWebRequest.h"

#include "engine/web/WebClient.h"

namespace Corvana::Platform {

using namespace Engine;

Task<PlatformEngineWebRequestResponse> PlatformEngineWebRequest::SendWebRequest(WebRequest request) {
  WebResponse response = co_await WebClient::Current().Send(std::move(request));
  const bool failed = response.State != WebRequestState::InProgress && response.State != WebRequestState::Success;
  const std::string message = failed ? Base::EnumName(response.State) : response.Error;
  co_return {.Data = std::move(response.Body),
             .StatusCode = response.StatusCode,
             .ErrorMessage = message,
             .IsError = failed || !Base::IsBlank(response.Error),
             .IsTimeout = response.Error == WebResponse::TimeoutError};
}

}  // namespace Corvana::Platform
