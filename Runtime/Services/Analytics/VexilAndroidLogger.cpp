#include "Runtime/Services/Analytics/VexilAndroidLogger.h"

#include "Runtime/Core/Utilities/DateExtensions.h"
#include "Runtime/Core/Utilities/EngineAndroidActivity.h"

namespace Corvana::Platform {
namespace {

Engine::JavaObject AnalyticsEngineAndroidCallbackBridge(const std::shared_ptr<Base::Event<double>>& sessionClosed) {
  return {"com.corvanaworks.platform_engine.services.analytics.IAnalyticsEngineAndroidCallbackBridge",
          Engine::JavaMembers().Method("OnSessionClosed",
                                       [sessionClosed](double milliseconds) { sessionClosed->Raise(milliseconds); })};
}

}  // namespace

VexilAndroidLogger::VexilAndroidLogger(const IPlatformIdentification& identification, const std::string& vexilAppId,
                                       bool isDebugBuild, const std::string& legacyVexilAppId) {
  IInstallInfo& first = identification.FirstInstall();
  IInstallInfo& current = identification.CurrentInstall();
  java.CallStatic("Init", EngineAndroidActivity::Context(), isDebugBuild,
                  vexilAppId.starts_with("android-") ? vexilAppId : "android-" + vexilAppId,
                  identification.Player().AccountId, identification.DeviceId(), current.GameInstallId,
                  ToISO8601String(first.GameInstallDate()), ToISO8601String(current.GameInstallDate()),
                  first.GameVersion, first.GameBuildNumber, identification.IsReinstall(),
                  static_cast<std::int32_t>(identification.SessionCount()),
                  AnalyticsEngineAndroidCallbackBridge(sessionLengthReceived),
                  legacyVexilAppId.empty() ? std::nullopt : std::optional(legacyVexilAppId));
}

void VexilAndroidLogger::LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) {
  std::vector<std::string> keys;
  std::vector<std::optional<std::string>> values;
  for (const auto& [key, value] : parameters) {
    keys.push_back(key);
    values.push_back(value);
  }
  java.CallStatic("LogEvent", eventId, keys, values, static_cast<std::int32_t>(parameters.size()), oneTime);
}

}  // namespace Corvana::Platform
