#include "Runtime/Core/Telemetry/TelemetryServiceClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view MetricsEndpoint = "v1/metrics";

std::string OpenTelemetryUrl() { return PlatformServices::TelemetryHost.Origin(); }

}  // namespace

NetworkRequest MakeMetricsRequest(const Serialization::TelemetryServiceRequestBody& body) {
  return {.Method = HTTPMethod::Post,
          .Url = fmt::format("{}/{}", OpenTelemetryUrl(), MetricsEndpoint),
          .Body = body,
          .Headers = {{"Content-Type", "application/json"}}};
}

}  // namespace Corvana::Platform
