/*
 * Registers two attribution libraries with the Java bridge, each backed by an object that a caller
 * shares with the handlers. Calls from the Java side are kept as state in that object or raised as
 * events on it. In the other direction, ChangeAttribution calls the listener that an earlier start
 * has left there.
 */
#include "device/Attribution.h"

#include "base/JsonMapping.h"

namespace Device {

using namespace Engine;
using Text = const std::string&;

void AdjustSdk::ChangeAttribution(Text trackerToken, Text clickLabel) const {
  // Until a start has brought a listener, a change is dropped; it is not kept for a later one.
  if (!AttributionListener) return;
  AttributionListener->Call(
      "onAttributionChanged",
      JavaObject("AdjustAttribution",
                 JavaMembers().Field("trackerToken", trackerToken).Field("clickLabel", clickLabel)));
}

void RegisterAdjust(const std::shared_ptr<AdjustSdk>& sdk) {
  const auto start = [sdk](const JavaObject& configuration) {
    // Replaced by every start, unlike the listener below.
    sdk->Configuration = configuration;
    // A second start in one run brings no listener, and the first one stays.
    const auto listener = configuration.Get<std::optional<JavaObject>>("attributionChangedDelegate");
    if (listener) sdk->AttributionListener = listener;
  };
  JavaBridge::Current().Register("com.corvanaworks.platform.attribution.Adjust",
                                 JavaMembers()
                                     .Method("start", start)
                                     .Method("addSessionCallbackParameter",
                                             [sdk](Text key, Text value) { sdk->SessionParameters.Set(key, value); })
                                     .Method("trackEvent", [sdk](Text token) { sdk->EventTracked.Raise(token); })
                                     .Method("appWillOpenUrl", [sdk](Text url) { sdk->UrlOpened.Raise(url); }));
}

void RegisterSingular(const std::shared_ptr<SingularSdk>& sdk) {
  // Returns whether the value was stored. With "a" stored under a key, setting "b" without
  // overriding returns false and keeps "a"; with overriding it returns true and stores "b". A key
  // not yet present is stored either way.
  const auto setProperty = [sdk](Text key, Text value, bool overrideExisting) {
    if (!overrideExisting && sdk->GlobalProperties.Contains(key)) return false;
    sdk->GlobalProperties.Set(key, value);
    return true;
  };
  // GetGlobalProperties returns the whole map as one JSON text. CustomRevenue raises the same
  // event as Event does, with the name alone, so a listener cannot tell the two apart.
  JavaBridge::Current().Register(
      "com.corvanaworks.platform.attribution.SingularSDK",
      JavaMembers()
          .Method("InitializeSingularSDK", [sdk](Text apiKey, Text /*apiSecret*/) { sdk->ApiKey = apiKey; })
          .Method("SetCustomUserId", [sdk](Text id) { sdk->CustomUserId = id; })
          .Method("UnsetCustomUserId", [sdk] { sdk->CustomUserId.reset(); })
          .Method("GetGlobalProperties", [sdk] { return Base::ToJsonText(sdk->GlobalProperties); })
          .Method("SetGlobalProperty", setProperty)
          .Method("UnsetGlobalProperty", [sdk](Text key) { sdk->GlobalProperties.Remove(key); })
          .Method("ClearGlobalProperties", [sdk] { sdk->GlobalProperties = {}; })
          .Method("SetSingularLinkHandler", [sdk](const JavaObject& handler) { sdk->LinkHandler = handler; })
          .Method("SetDeferredDeepLinkHandler",
                  [sdk](const JavaObject& handler) { sdk->DeferredDeepLinkHandler = handler; })
          .Method("Event", [sdk](Text name) { sdk->EventSent.Raise(name); })
          .Method("CustomRevenue",
                  [sdk](Text name, Text /*currency*/, double /*amount*/) { sdk->EventSent.Raise(name); }));
}

}  // namespace Device
