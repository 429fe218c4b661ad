/*
 * Joins the metrics registry, the sampling decision and the flush loop in one service. Instruments
 * are created through Metrics(); the inherited loop calls Flush, which collects the dirty ones and
 * passes them to the service client. Start, also inherited, sets the timed flushes going.
 */
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "Runtime/Core/Telemetry/PlatformMetrics.h"
#include "Runtime/Core/Telemetry/TelemetryServiceClient.h"
#include "Runtime/Core/Threading/FlushLoop.h"

namespace Corvana::Platform {

/// Exports what the instruments recorded, if this run was sampled. An export that is not delivered is lost.
class PlatformTelemetry final : public IPlatformTelemetry, public FlushLoop {
 public:
  PlatformTelemetry(const TelemetryOptions& options, const IPlatformIdentification& identification,
                    PlatformType platformType, std::shared_ptr<ITelemetryServiceClient> serviceClient,
                    std::shared_ptr<IPlatformLogger> logger);

  /// The sampling decision.
  std::atomic<bool> IsEnabled;

  [[nodiscard]] TelemetryOptions Options() const override { return options.Get(); }
  // Changes the flush interval from the next round on. The sampling decision and the global tags
  // were taken from the constructor's options and stay as they are.
  void SetOptions(TelemetryOptions newOptions) override { options.Set(std::move(newOptions)); }
  // The reference is valid only as long as this object lives.
  [[nodiscard]] IPlatformMetrics& Metrics() override { return *internalMetrics; }

 private:
  [[nodiscard]] std::chrono::milliseconds FlushInterval() const override;
  void Flush() override;
  [[nodiscard]] std::vector<Serialization::Metric> GetDirtyMetrics() const;

  // Guarded, because a worker may read the interval while another thread sets new options.
  Base::Guarded<TelemetryOptions> options;
  const std::unique_ptr<IPlatformMetricsInternal> internalMetrics;
  const Serialization::Resource metricsResource;
  const std::shared_ptr<ITelemetryServiceClient> serviceClient;
  const std::shared_ptr<IPlatformLogger> logger;
};

}  // namespace Corvana::Platform
