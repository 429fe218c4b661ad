#include "Runtime/Services/Analytics/VexilAnalyticsLogger.h"

#include "Runtime/Services/Analytics/AnalyticsHelper.h"
#include "base/Console.h"

namespace Corvana::Platform {
namespace {

void Log(const std::string& message, const auto&... arguments) {
  AnalyticsHelper::Log("[VexilAnalyticsLogger] " + message, arguments...);
}

}  // namespace

VexilAnalyticsLogger::VexilAnalyticsLogger(const IPlatformIdentification& identification,
                                           std::shared_ptr<IPlatformThreading> threading, IPlatformTelemetry& telemetry,
                                           bool isDebugBuild, IAnalyticsOptions& options)
    : threading(std::move(threading)),
      sessionDurationHistogram(telemetry.Metrics().CreateHistogram("corvana.platform.sdk.analytics.session_duration")),
      binding(std::make_unique<VexilAndroidLogger>(identification, options.VexilAppId, isDebugBuild,
                                                   options.LegacyAndroidVexilAppId)) {
  // It comes on the device's thread, so the handler shares the histogram and leaves this object alone.
  sessionSubscription =
      binding->OnSessionLengthReceived().Subscribe([histogram = sessionDurationHistogram](double milliseconds) {
        Log("Session closed after {0} ms", milliseconds);
        histogram->Observe(milliseconds);
      });
  consentSubscription =
      binding->OnTrackingConsentResolved().Subscribe([this](bool consent) { OnTrackingConsentResolved(consent); });
}

void VexilAnalyticsLogger::LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) {
  Log("LogEvent eventId:{0} oneTime:{1}", eventId, oneTime);
  binding->LogEvent(eventId, parameters, oneTime);
}

void VexilAnalyticsLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
  Log("SetHeaderModifier key:{0}", key);
  binding->SetHeaderModifier(key, value);
}

void VexilAnalyticsLogger::AddTrackingConsentListener(Callback<bool> consentBlock) {
  consentBlocks.push_back(consentBlock);
  binding->DidAddTrackingConsentListener(consentBlock);
}

void VexilAnalyticsLogger::TriggerAllEventsUpload() {
  Log("TriggerAllEventsUpload");
  binding->TriggerAllEventsUpload();
}

void VexilAnalyticsLogger::OnTrackingConsentResolved(bool consent) {
  Log("Tracking consent resolved to {0}", consent);
  threading->Dispatch(WhileAlive([this, consent] { CallConsentBlocks(consent); })).Forget();
}

void VexilAnalyticsLogger::CallConsentBlocks(bool consent) {
  // Taken off the list first, so that each is called once even if one throws or adds another.
  for (const auto& block : std::exchange(consentBlocks, {})) {
    Base::Console::CallAndReport([&] { Notify(block, consent); });
  }
}

}  // namespace Corvana::Platform
