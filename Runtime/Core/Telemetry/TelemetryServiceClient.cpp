#include "Runtime/Core/Telemetry/TelemetryServiceClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {

NetworkRequest MakeMetricsRequest(const Serialization::TelemetryServiceRequestBody& body) {
  return {.Method = HTTPMethod::Post,
          .Url = PlatformServices::TelemetryHost.Url("/v1/metrics"),
          .Body = body,
          .Headers = {{"Content-Type", "application/json"}}};
}

}  // namespace Corvana::Platform
