/*
 * Connects the Java consent wrapper to the binding's events. Start builds a Java proxy from a set
 * of handlers and hands it to the wrapper's Init; later calls on the proxy run those handlers,
 * which raise the binding actions.
 */
#include "Runtime/Services/PlayerConsent/PlayerConsentAndroidBinding.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {

namespace {

/// The handlers behind the object that the Java side calls back. Any of them may be empty.
struct PlayerConsentEngineAndroidCallbackBridge {
  Callback<bool> OnShouldAskForConsentUpdated;
  Callback<DataCollectionConsentStatus> OnConsentStatusUpdated;
  Callback<DataCollectionConsentStatus> OnConsentResolved;

  [[nodiscard]] Engine::JavaObject ToProxy() const {
    // The status crosses from Java as an integer and is cast without a range check, so the
    // enumerators' numbers must agree with those of the Java side.
    const auto takingInteger = [](const Callback<DataCollectionConsentStatus>& handler) {
      return [handler](std::int32_t status) { Notify(handler, static_cast<DataCollectionConsentStatus>(status)); };
    };
    return Engine::JavaObject(
        "com.corvanaworks.platform_engine.services.playerconsent.IPlayerConsentEngineAndroidCallbackBridge",
        Engine::JavaMembers()
            .Method("OnShouldAskForConsentUpdated",
                    [handler = OnShouldAskForConsentUpdated](bool shouldAsk) { Notify(handler, shouldAsk); })
            .Method("OnConsentStatusUpdated", takingInteger(OnConsentStatusUpdated))
            .Method("OnConsentResolved", takingInteger(OnConsentResolved)));
  }
};

}  // namespace

void PlayerConsentAndroidBinding::Start() {
  const auto self = shared_from_this();
  // OnConsentStatusUpdated stays empty here. The proxy still has that method, so a call to it
  // finds an implementation and tells nobody; resolutions alone raise the binding's status event.
  const PlayerConsentEngineAndroidCallbackBridge bridge{
      .OnShouldAskForConsentUpdated = Weakly(self, &PlayerConsentAndroidBinding::OnShouldAskForConsentUpdated),
      .OnConsentResolved = Weakly(self, &PlayerConsentAndroidBinding::OnConsentResolved)};
  java.CallStatic("Init", EngineAndroidActivity::Context(), bridge.ToProxy());
}

DataCollectionConsentStatus PlayerConsentAndroidBinding::GetCurrentConsentStatus() const {
  // The same numbering as in the proxy's callbacks applies to this result.
  return static_cast<DataCollectionConsentStatus>(java.CallStatic<std::int32_t>("getCurrentConsentStatus"));
}

}  // namespace Corvana::Platform
