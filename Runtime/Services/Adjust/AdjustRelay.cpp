#include "Runtime/Services/Adjust/AdjustRelay.h"

#include "API/Adjust/AdjustDelegate.h"
#include "Runtime/Core/Utilities/LastingObject.h"

namespace Corvana::Platform {

using namespace Engine;

namespace {

constexpr std::string_view SceneName = "Adjust";

Weak<SceneObject> instance;
std::optional<Base::Event<const AdjustAttribution&>> attributionChanged{std::in_place};

void Relay(const JavaObject& attribution) {
  AdjustDelegate::CallAttributionChanged({.TrackerToken = attribution.Get<std::string>("trackerToken"),
                                          .ClickLabel = attribution.Get<std::string>("clickLabel")});
}

void CreateInstance() { instance = &AddLastingObject(SceneName); }

}  // namespace

Base::Event<const AdjustAttribution&>& AdjustDelegate::AttributionChangedDelegate() {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it always holds an event; clearing emplaces a new one.
  return *attributionChanged;
}

void AdjustDelegate::CallAttributionChanged(const AdjustAttribution& attribution) {
  AttributionChangedDelegate().Raise(attribution);
}

void AdjustDelegate::ClearDelegates() { attributionChanged.emplace(); }

void AdjustDelegate::Reset() {
  if (instance) instance->Destroy();
}

void SetupAdjustDelegate(JavaMembers& configuration, IPlatformThreading& threading) {
  if (instance) return;
  configuration
      .Field("attributionChangedDelegate",
             JavaObject("AttributionListener", JavaMembers().Method("onAttributionChanged", Relay)))
      .Field("sceneName", std::string(SceneName));
  threading.Dispatch(CreateInstance).Forget();
}

}  // namespace Corvana::Platform
