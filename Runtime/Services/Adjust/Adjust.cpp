#include "Runtime/Services/Adjust/Adjust.h"

#include "Runtime/Services/Adjust/AdjustRelay.h"
#include "Runtime/Services/Adjust/XiaomiValidator.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {

using namespace Engine;

namespace {

std::string PreInstallTracker(const AdjustOptions& options, AndroidManufacturer manufacturer) {
  for (const PreInstallTrackerData& entry : options.PreInstallTrackers) {
    if (Base::EqualsIgnoringCase(entry.Manufacturer, Base::EnumName(manufacturer))) return entry.Tracker;
  }
  return "";
}

JavaObject Configuration(const AdjustOptions& options, const std::string& deviceId, IPlatformThreading& threading) {
  JavaMembers configuration;
  configuration.Field("appToken", options.Token)
      .Field("environment", std::string("production"))
      .Field("logLevel", static_cast<std::int32_t>(AdjustLogLevel::Suppress))
      .Field("externalDeviceId", deviceId)
      .Field("skAdNetworkHandling", false)
      .Field("preinstallTrackingEnabled", true)
      .Field("attributionChangedDelegate", {})
      .Field("sceneName", {});
  SetupAdjustDelegate(configuration, threading);
  const std::string tracker =
      XiaomiValidator().IsPreInstall() ? PreInstallTracker(options, AndroidManufacturer::Xiaomi) : "";
  configuration.Field("defaultTracker", tracker.empty() ? JavaValue() : tracker);
  return {"AdjustConfig", std::move(configuration)};
}

}  // namespace

Adjust::Adjust(const AdjustOptions& options, const std::shared_ptr<IPlatformIdentification>& identification,
               IAnalytics& analytics, std::shared_ptr<IPlatformLogger> logger,
               const std::shared_ptr<IPlatformThreading>& threading)
    : logger(std::move(logger)) {
  analytics.AddTrackingConsentListener(WhileAlive([this, options, identification, threading](bool /*consent*/) {
    Engine::RequireMainThread();
    Initialize(options, *identification, *threading);
  }));
}

void Adjust::LogEvent(const AdjustEvent& adjustEvent) {
  if (!isInitialized) {
    return logger->LogWarning("[Adjust] 'LogEvent' was called while service was not yet initialized.");
  }
  java.CallStatic("trackEvent", adjustEvent.EventToken);
}

void Adjust::AppWillOpen(const std::string& url) {
  if (!isInitialized) {
    return logger->LogWarning("[Adjust] 'AppWillOpen' was called while service was not yet initialized.");
  }
  java.CallStatic("appWillOpenUrl", url);
}

void Adjust::Initialize(const AdjustOptions& options, const IPlatformIdentification& identification,
                        IPlatformThreading& threading) {
  ownLogLevel = AdjustLogLevel::Suppress;
  const JavaObject configuration = Configuration(options, identification.DeviceId(), threading);
  java.CallStatic("addSessionCallbackParameter", "fiu", identification.DeviceId());
  java.CallStatic("start", configuration);
  logger->LogDebug("[Adjust] Service initialized");
  isInitialized = true;
  Notify(options.Initialized, *this);
}

}  // namespace Corvana::Platform
