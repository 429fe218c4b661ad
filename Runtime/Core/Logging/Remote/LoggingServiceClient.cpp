#include "Runtime/Core/Logging/Remote/LoggingServiceClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Utilities/Utf8.h"
#include "base/Base64.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view FlushEndpoint = "v1/flush";

std::string ServiceUrl() { return PlatformServices::RemoteLoggingHost.Origin(); }

std::string SerializeBody(const LoggingServiceRequestBody& body) {
  return ReplaceNonAscii(Base::ToJsonText(body, {.Naming = Base::JsonNaming::SnakeCase}), "?", "?");
}

}  // namespace

NetworkRequest MakeLogFlushRequest(const LoggingServiceRequestBody& body) {
  // The intake takes the batch's JSON as one Base64 string.
  return {.Method = HTTPMethod::Post,
          .Url = fmt::format("{}/{}", ServiceUrl(), FlushEndpoint),
          .Body = Base::ToBase64(SerializeBody(body))};
}

}  // namespace Corvana::Platform
