#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "device/AnalyticsLibrary.h"
#include "device/Attribution.h"
#include "device/Billing.h"
#include "device/CallbackThread.h"
#include "device/Consent.h"
#include "device/Facts.h"
#include "device/NotificationTray.h"
#include "device/PermissionPrompt.h"
#include "device/RemoteConfigWrapper.h"
#include "device/SignIn.h"

namespace Device {

/// What a phone supplies, answered on a desktop. Create it after the application and destroy it after Quit. The Java
/// classes that it registers share its pieces, through which a test scripts and watches them.
class Phone {
 public:
  Phone();
  ~Phone();

  const std::shared_ptr<CallbackThread> Callbacks = std::make_shared<CallbackThread>();
  const std::shared_ptr<Base::Guarded<Device::Facts>> Facts =
      std::make_shared<Base::Guarded<Device::Facts>>(Device::Facts::OfThisMachine());
  /// The Java side's copy, for requests of its own; on a desktop it makes none.
  const std::shared_ptr<Base::Guarded<Base::TextMap>> PlatformHeaders =
      std::make_shared<Base::Guarded<Base::TextMap>>();
  const std::shared_ptr<Device::Consent> Consent = std::make_shared<Device::Consent>(Callbacks);
  const std::shared_ptr<Device::Billing> Billing = std::make_shared<Device::Billing>();
  const std::shared_ptr<SignInSdk> Facebook = std::make_shared<SignInSdk>();
  const std::shared_ptr<SignInSdk> PlayGames = std::make_shared<SignInSdk>();
  const std::shared_ptr<AnalyticsLibrary> Analytics = std::make_shared<AnalyticsLibrary>();
  const std::shared_ptr<AdjustSdk> Adjust = std::make_shared<AdjustSdk>();
  const std::shared_ptr<SingularSdk> Singular = std::make_shared<SingularSdk>();
  const std::shared_ptr<NotificationTray> Notifications = std::make_shared<NotificationTray>();
  const std::shared_ptr<PermissionPrompt> Permissions = std::make_shared<PermissionPrompt>();
  const std::shared_ptr<RemoteConfigWrapper> RemoteConfig = std::make_shared<RemoteConfigWrapper>();

 private:
  void RegisterActivity();
  void RegisterHeaderStore();
  void TellObservers(const std::string& method);

  const std::shared_ptr<Base::Guarded<std::vector<Engine::JavaObject>>> observers =
      std::make_shared<Base::Guarded<std::vector<Engine::JavaObject>>>();
  Base::Subscription pauseSubscription;
  Base::Subscription quitSubscription;
  const Engine::Publication<Engine::LocalNotifications> notificationsPublication{*Notifications};
  const Engine::Publication<Engine::Permissions> permissionsPublication{*Permissions};
};

}  // namespace Device
