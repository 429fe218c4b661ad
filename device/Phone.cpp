/*
 * Registers Java classes with the bridge, backed by the pieces that the Phone holds, and turns the
 * application's pause and quit events into calls on registered observers. The closures given to
 * the bridge here share those pieces, while the two subscriptions capture the Phone itself.
 * Observer calls are posted to Callbacks and don't run inside the event that causes them.
 */
#include "device/Phone.h"

#include "base/Text.h"
#include "device/HashMap.h"
#include "device/KeyStore.h"
#include "device/StateFolder.h"
#include "engine/Application.h"

namespace Device {

using namespace Engine;

Phone::Phone() {
  RegisterActivity();
  RegisterHeaderStore();
  RegisterHashMap();
  RegisterFactClasses(Facts);
  RegisterKeyStore(StateFolder());
  RegisterFacebook(Facebook);
  RegisterPlayGames(PlayGames);
  RegisterAnalytics(Analytics);
  RegisterAdjust(Adjust);
  RegisterSingular(Singular);
  RegisterRemoteConfig(RemoteConfig);
  Billing->Register();
  Consent->Register();
}

// The destructor's body runs before the members go, so callbacks stop while the subscriptions and
// publications still exist.
Phone::~Phone() { Callbacks->Stop(); }

void Phone::RegisterActivity() {
  // The closure shares the observer list and doesn't point at the Phone, so it stays valid as long
  // as the bridge holds it.
  const auto addObserver = [observers = observers](const JavaObject& /*context*/, const JavaObject& observer) {
    observers->With([&observer](auto& list) { list.push_back(observer); });
  };
  // The package's version code is the build number, as a phone's store has it.
  const auto packageInfo = [facts = Facts](const std::string& /*packageName*/, std::int32_t /*flags*/) {
    const std::string buildNumber = facts->Get().BuildNumber;
    // A build number that doesn't parse gives version code 0: "412" becomes 412, "dev" becomes 0.
    const auto versionCode = Base::ParseNumber<std::int32_t>(buildNumber).value_or(0);
    return JavaObject("android.content.pm.PackageInfo", JavaMembers().Field("versionCode", versionCode));
  };
  const JavaObject packageManager("android.content.pm.PackageManager",
                                  JavaMembers().Method("getPackageInfo", packageInfo));
  const JavaObject activity("android.app.Activity",
                            JavaMembers()
                                .Method("getPackageName", [] { return Application::Current().Info().BundleId; })
                                // NOLINTNEXTLINE(performance-no-automatic-move): each call hands out the same object.
                                .Method("getPackageManager", [packageManager] { return packageManager; }));
  JavaBridge::Current().Register(JavaPlayerClass, JavaMembers().Field("currentActivity", activity));
  JavaBridge::Current().Register("com.corvanaworks.platform.core.applicationevents.ApplicationEvents",
                                 JavaMembers().Method("register", addObserver));

  Application& application = Application::Current();
  pauseSubscription = application.PauseChanged.Subscribe(
      [this](bool paused) { TellObservers(paused ? "OnActivityStopped" : "OnActivityResumed"); });
  quitSubscription = application.Quitting.Subscribe([this, &application] {
    // A paused application has already sent OnActivityStopped, so it is sent here only to
    // observers that still count as running.
    if (!application.IsPaused()) TellObservers("OnActivityStopped");
    TellObservers("OnActivityDestroyed");
    // The observers use the engine, which is about to stop.
    Callbacks->WaitUntilIdle();
  });
}

void Phone::RegisterHeaderStore() {
  const auto merge = [headers = PlatformHeaders](const std::string& json) {
    headers->With([&json](Base::TextMap& stored) { Base::PopulateFromJsonText(json, stored); });
  };
  JavaBridge::Current().Register("com.corvanaworks.platform.core.PlatformNetworking",
                                 JavaMembers().Method("setPlatformHeaderFromJSON", merge));
}

void Phone::TellObservers(const std::string& method) {
  // The task owns copies of the observer and the method's name, as the reference to either may be
  // dead when it runs.
  for (const JavaObject& observer : observers->Get()) Callbacks->Post([observer, method] { observer.Call(method); });
}

}  // namespace Device
