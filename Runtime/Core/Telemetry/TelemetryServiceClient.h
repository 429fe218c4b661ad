/*
 * Binds the general flush client to telemetry: the body it sends, the type of the reply and the
 * function that makes the request.
 */
#pragma once

#include "Runtime/Core/Networking/FlushClient.h"
#include "Runtime/Core/Telemetry/Serialization.h"

namespace Corvana::Platform {

// No field is mapped, so nothing of the reply's content is kept.
struct TelemetryResponse {
  static constexpr std::tuple<> Fields{};
};

[[nodiscard]] RouteRequest MakeMetricsRequest(const Serialization::TelemetryServiceRequestBody& body);

using ITelemetryServiceClient = IFlushClient<Serialization::TelemetryServiceRequestBody>;
using TelemetryServiceClient =
    FlushClient<Serialization::TelemetryServiceRequestBody, TelemetryResponse, MakeMetricsRequest>;

}  // namespace Corvana::Platform
