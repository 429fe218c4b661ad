/*
 * Registers with the Java bridge the class that analytics calls go to. Init stores the session in
 * the shared AnalyticsLibrary, and the other methods raise its events for whoever listens. The
 * handlers hold the shared pointer, so the library lives at least as long as they do.
 */
#include "device/AnalyticsLibrary.h"

namespace Device {

using namespace Engine;

void RegisterAnalytics(const std::shared_ptr<AnalyticsLibrary>& library) {
  using Text = const std::string&;
  using Texts = const std::vector<std::string>&;
  using OptionalTexts = const std::vector<std::optional<std::string>>&;
  const auto init = [library](const JavaObject& /*context*/, bool /*isDebugBuild*/, Text appId, Text /*accountId*/,
                              Text /*deviceId*/, Text /*installId*/, Text /*firstInstallDate*/, Text /*installDate*/,
                              Text /*firstVersion*/, Text /*firstBuild*/, bool /*isReinstall*/,
                              std::int32_t /*sessionCount*/, const JavaObject& listener,
                              const std::optional<std::string>& /*legacyAppId*/) {
    library->Started.Set(AnalyticsLibrary::Session{appId, listener});
  };
  const auto logEvent = [library](Text id, Texts keys, OptionalTexts values, std::int32_t count, bool /*oneTime*/) {
    Base::OrderedMap<std::optional<std::string>> parameters;
    // Keys and values are matched by position. The count is signed: std::cmp_less takes a negative
    // one as less than 0, so no parameter is read, and at() throws if the count exceeds either
    // list.
    for (std::size_t index = 0; std::cmp_less(index, count); ++index) parameters.Set(keys.at(index), values.at(index));
    library->EventLogged.Raise(id, parameters);
  };
  JavaBridge::Current().Register(
      "com.corvanaworks.platform_engine.services.analytics.AnalyticsWrapper",
      JavaMembers()
          .Method("Init", init)
          .Method("LogEvent", logEvent)
          .Method("AddHeaderModifier", [library](Text key, Text value) { library->HeaderSet.Raise(key, value); })
          .Method("TriggerAllEventsUpload", [library] { library->UploadRequested.Raise(); }));
}

}  // namespace Device
