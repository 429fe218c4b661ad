#include "Runtime/Core/Logging/Remote/LoggingServiceClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Utilities/Utf8.h"
#include "base/Base64.h"

namespace Corvana::Platform {
namespace {

std::string SerializeBody(const LoggingServiceRequestBody& body) {
  return ReplaceNonAscii(Base::ToJsonText(body, {.Naming = Base::JsonNaming::SnakeCase}), "?", "?");
}

}  // namespace

RouteRequest MakeLogFlushRequest(const LoggingServiceRequestBody& body) {
  // The intake takes the batch's JSON as one Base64 string.
  return {.Route = {HTTPMethod::Post, PlatformServices::RemoteLoggingHost.Url("/v1/flush")},
          .Body = Base::ToBase64(SerializeBody(body))};
}

}  // namespace Corvana::Platform
