#pragma once

#include "API/Telemetry/IPlatformMetrics.h"
#include "API/Telemetry/TelemetryOptions.h"

namespace Corvana::Platform {

/// Any thread may use it.
class IPlatformTelemetry {
 public:
  virtual ~IPlatformTelemetry() = default;

  [[nodiscard]] virtual TelemetryOptions Options() const = 0;
  /// Changes the interval from the next export on; the sampling and the global tags were settled by the build.
  virtual void SetOptions(TelemetryOptions newOptions) = 0;

  [[nodiscard]] virtual IPlatformMetrics& Metrics() = 0;
};

}  // namespace Corvana::Platform
