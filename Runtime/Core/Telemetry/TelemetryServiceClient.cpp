/*
 * Wraps an export's body in a JSON POST request to the metrics route of the telemetry host;
 * sending is left to the client.
 */
#include "Runtime/Core/Telemetry/TelemetryServiceClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {

RouteRequest MakeMetricsRequest(const Serialization::TelemetryServiceRequestBody& body) {
  return {.Route = {HTTPMethod::Post, PlatformServices::TelemetryHost.Url("/v1/metrics")},
          .Body = body,
          .Headers = {{"Content-Type", "application/json"}}};
}

}  // namespace Corvana::Platform
