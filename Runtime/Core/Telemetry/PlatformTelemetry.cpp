/*
 * Decides at construction whether this run takes part in telemetry, then gathers the changed
 * instruments into one request per flush. The outcome of sending is not awaited.
 */
#include "Runtime/Core/Telemetry/PlatformTelemetry.h"

#include "Runtime/Core/Logging/SilentLogger.h"
#include "engine/host/Host.h"

namespace Corvana::Platform {

// A draw below the sampling rate enables telemetry: at a rate of 0.25, a draw of 0.1 does and one
// of 0.25 does not.
PlatformTelemetry::PlatformTelemetry(const TelemetryOptions& options, const IPlatformIdentification& identification,
                                     PlatformType platformType, std::shared_ptr<ITelemetryServiceClient> serviceClient,
                                     std::shared_ptr<IPlatformLogger> logger)
    : IsEnabled(Engine::Host::Current().RandomValue() < options.SamplingRate.Value()),
      options(options),
      internalMetrics(std::make_unique<PlatformMetrics>(identification, platformType, options.AdditionalGlobalTags)),
      metricsResource{.Attributes = {{"service.name", {identification.TenantId()}}}},
      serviceClient(std::move(serviceClient)),
      logger(OrSilent(std::move(logger))) {
  // The parameter of the same name has been moved from, so the body must reach the member through
  // "this".
  if (IsEnabled) this->logger->LogInfo("[Telemetry] User was sampled, telemetry enabled.");
}

// Read from the current options at each call, so a changed interval applies from the next round.
std::chrono::milliseconds PlatformTelemetry::FlushInterval() const {
  return std::chrono::milliseconds(Options().FlushInterval);
}

void PlatformTelemetry::Flush() {
  if (!IsEnabled) return;
  Serialization::ScopeMetric scope{GetDirtyMetrics()};
  // When no instrument is dirty, neither a log line nor a request goes out.
  if (scope.Metrics.empty()) return;

  logger->LogInfo("[Telemetry] Flushing metrics");
  serviceClient->SendFlushDispatcher({.ResourceMetrics = {{metricsResource, {std::move(scope)}}}}, {}, {}).Forget();
}

std::vector<Serialization::Metric> PlatformTelemetry::GetDirtyMetrics() const {
  std::vector<Serialization::Metric> metrics;
  for (const auto& instrument : internalMetrics->GetInstrumentList()) {
    if (instrument->IsDirty()) metrics.push_back(instrument->GetOpenTelemetryMetric());
  }
  return metrics;
}

}  // namespace Corvana::Platform
