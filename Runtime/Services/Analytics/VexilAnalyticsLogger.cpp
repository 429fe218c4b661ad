#include "Runtime/Services/Analytics/VexilAnalyticsLogger.h"

#include "base/Console.h"

namespace Corvana::Platform {

VexilAnalyticsLogger::VexilAnalyticsLogger(const IPlatformIdentification& identification,
                                           std::shared_ptr<IPlatformThreading> threading, IPlatformTelemetry& telemetry,
                                           bool isDebugBuild, IAnalyticsOptions& options)
    : threading(std::move(threading)),
      binding(std::make_unique<VexilAndroidLogger>(identification, options.VexilAppId, isDebugBuild,
                                                   options.LegacyAndroidVexilAppId)) {
  const auto sessionDuration = telemetry.Metrics().CreateHistogram("corvana.platform.sdk.analytics.session_duration");
  sessionSubscription = binding->OnSessionLengthReceived().Subscribe(
      [sessionDuration](double milliseconds) { sessionDuration->Observe(milliseconds); });
  consentSubscription =
      binding->OnTrackingConsentResolved().Subscribe([this](bool consent) { OnTrackingConsentResolved(consent); });
}

void VexilAnalyticsLogger::AddTrackingConsentListener(Callback<bool> consentBlock) {
  consentBlocks.push_back(std::move(consentBlock));
  binding->DidAddTrackingConsentListener();
}

void VexilAnalyticsLogger::OnTrackingConsentResolved(bool consent) {
  threading->Dispatch(WhileAlive([this, consent] { CallConsentBlocks(consent); })).Forget();
}

void VexilAnalyticsLogger::CallConsentBlocks(bool consent) {
  // Taken off the list first, so that each is called once even if one throws or adds another.
  for (const auto& block : std::exchange(consentBlocks, {}))
    Base::Console::CallAndReport([&] { Notify(block, consent); });
}

}  // namespace Corvana::Platform
