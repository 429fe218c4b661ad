#pragma once

#include "API/Core/PlatformEnvironment.h"

namespace Jyv::Modules {
class IAnalytics;
}  // namespace Jyv::Modules

namespace Corvana::Platform {

class IAdjust;
class IAnalytics;
class INotificationCenter;
class IPlatformAccountManager;
class IPlatformCloudSave;
class IPlatformDeviceInfo;
class IPlatformIdentification;
class IPlatformLogger;
class IPlatformNetworking;
class IPlatformTelemetry;
class IPlayerConsent;
class IPlayerProfileManager;
class ISingular;

namespace Audience {
class IAudiences;
}  // namespace Audience

namespace Clans {
class IClansCenter;
}  // namespace Clans

namespace Configuration {
class IConfiguration;
}  // namespace Configuration
namespace DeepLink {
class IDeepLinkService;
}  // namespace DeepLink

namespace Friends {
class IFriendsService;
}  // namespace Friends

namespace Leaderboards {
class ILeaderboardsService;
}  // namespace Leaderboards

namespace Metagame {
class IMetagameConnection;
}  // namespace Metagame

namespace Purchases {
class IPurchases;
}  // namespace Purchases

namespace Store {
class IStore;
}  // namespace Store

namespace Wallet {
class IWallet;
}  // namespace Wallet

/// Services whose interfaces may still change.
class IPlatformExperimental {
 public:
  virtual ~IPlatformExperimental() = default;

  [[nodiscard]] virtual IPlatformCloudSave& CloudSave() const = 0;
  [[nodiscard]] virtual IPlayerProfileManager& PlayerProfileManager() const = 0;
  [[deprecated("Use ICorvanaPlatform.Singular instead")]] [[nodiscard]] virtual ISingular* Singular() const = 0;
};

/// The built SDK. What a getter returns is good for as long as this object is held, also after Dispose. Each service's
/// header is in its own folder of API/.
class ICorvanaPlatform {
 public:
  virtual ~ICorvanaPlatform() = default;

  [[nodiscard]] virtual PlatformEnvironment Environment() const = 0;
  [[nodiscard]] virtual IPlatformAccountManager& Account() const = 0;
  [[nodiscard]] virtual IPlatformDeviceInfo& DeviceInfo() const = 0;
  [[nodiscard]] virtual IPlatformIdentification& Identification() const = 0;
  [[nodiscard]] virtual IPlatformLogger& Logger() const = 0;
  [[nodiscard]] virtual IPlatformNetworking& NetworkClient() const = 0;
  [[nodiscard]] virtual IPlatformTelemetry& Telemetry() const = 0;
  [[nodiscard]] virtual IPlayerConsent& PlayerConsent() const = 0;
  [[nodiscard]] virtual const IPlatformExperimental& Experimental() const = 0;

  // An optional service is null unless the build created it.
  [[nodiscard]] virtual IAnalytics* Analytics() const = 0;
  [[nodiscard]] virtual Jyv::Modules::IAnalytics* LegacyAnalytics() const = 0;
  [[nodiscard]] virtual IAdjust* Adjust() const = 0;
  [[nodiscard]] virtual DeepLink::IDeepLinkService* DeepLink() const = 0;
  [[nodiscard]] virtual Platform::Leaderboards::ILeaderboardsService* Leaderboards() const = 0;
  [[nodiscard]] virtual Platform::Friends::IFriendsService* Friends() const = 0;
  [[nodiscard]] virtual INotificationCenter* NotificationCenter() const = 0;
  [[nodiscard]] virtual Audience::IAudiences* Audiences() const = 0;
  [[nodiscard]] virtual ISingular* Singular() const = 0;
  [[nodiscard]] virtual Purchases::IPurchases* Purchases() const = 0;
  [[nodiscard]] virtual Wallet::IWallet* Wallet() const = 0;
  [[nodiscard]] virtual Store::IStore* Store() const = 0;
  [[nodiscard]] virtual Clans::IClansCenter* Clans() const = 0;
  [[nodiscard]] virtual Metagame::IMetagameConnection* MetagameConnection() const = 0;
  [[nodiscard]] virtual Platform::Configuration::IConfiguration* Configuration() const = 0;

  /// Ends the periodic work and allows another build. Operations under way still answer. Main thread only.
  virtual void Dispose() = 0;
};

}  // namespace Corvana::Platform
