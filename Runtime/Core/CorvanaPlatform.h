/*
 * Defines the facade through which an app reaches the platform, together with the set of services
 * behind it. The build steps write into the public ServiceSet; the facade returns required
 * services by reference and optional ones as pointers that may be null. The experimental view
 * reads the same set through a reference, so both always show the same services.
 */
#pragma once

#include <memory>
#include <vector>

#include "API/Core/CorvanaPlatformBuilder.h"

namespace Corvana::Platform {

// Forward declarations keep the internal headers out of this one. A shared_ptr member can hold an
// incomplete type, but calling it or converting it to a base cannot be done here.
class IPlatformAccountManagerInternal;
class IPlatformIdentificationInternal;
class IPlatformNetworkingInternal;
class IPlatformThreading;
class MetagameConnection;
class PlatformApplicationEvents;

namespace ABTest {
class IABTest;
}  // namespace ABTest

namespace Clans {
class IClansInternal;
}  // namespace Clans

namespace DeepLink {
class DeepLinkService;
}  // namespace DeepLink

namespace Purchases {
class IPurchasesInternal;
}  // namespace Purchases

namespace RemoteConfig {
class IRemoteConfig;
}  // namespace RemoteConfig

namespace Store {
class IStoreInternal;
}  // namespace Store

namespace Wallet {
class IWalletInternal;
}  // namespace Wallet

/// Every service of one build. The builder fills it, and afterwards it does not change.
struct ServiceSet {
  // From here to the optional group, services are required: accessors dereference them without a
  // null check.
  std::shared_ptr<IPlatformIdentificationInternal> Identification;
  std::shared_ptr<PlatformApplicationEvents> ApplicationEvents;
  std::shared_ptr<IPlatformThreading> Threading;
  std::shared_ptr<IPlatformDeviceInfo> DeviceInfo;
  std::shared_ptr<IPlatformNetworkingInternal> NetworkClient;
  std::shared_ptr<IPlatformLogger> Logger;
  std::shared_ptr<IPlayerConsent> PlayerConsent;
  std::shared_ptr<IPlatformTelemetry> Telemetry;
  std::shared_ptr<IPlatformAccountManagerInternal> Account;
  std::shared_ptr<IPlatformCloudSave> CloudSave;
  std::shared_ptr<IPlayerProfileManager> PlayerProfileManager;

  // Optional.
  std::shared_ptr<IAnalytics> Analytics;
  // Built in the same step as Analytics, which it is given.
  std::shared_ptr<Jyv::Modules::IAnalytics> LegacyAnalytics;
  std::shared_ptr<IAdjust> Adjust;
  std::shared_ptr<DeepLink::DeepLinkService> DeepLink;
  std::shared_ptr<Platform::Leaderboards::ILeaderboardsService> Leaderboards;
  std::shared_ptr<Platform::Friends::IFriendsService> Friends;
  std::shared_ptr<INotificationCenter> NotificationCenter;
  std::shared_ptr<ISingular> Singular;
  // SetupPurchases leaves this null when the plan has a store, even if purchases are planned too.
  std::shared_ptr<Purchases::IPurchasesInternal> Purchases;
  std::shared_ptr<Wallet::IWalletInternal> Wallet;
  std::shared_ptr<Store::IStoreInternal> Store;
  std::shared_ptr<Clans::IClansInternal> Clans;
  std::shared_ptr<Platform::Configuration::IConfiguration> Configuration;
  std::shared_ptr<Audience::IAudiences> Audiences;
  std::shared_ptr<Platform::MetagameConnection> MetagameConnection;
  // Not on the facade's interface.
  std::shared_ptr<RemoteConfig::IRemoteConfig> RemoteConfig;
  // Needs RemoteConfig, which in turn is built only when Analytics exist.
  std::shared_ptr<ABTest::IABTest> ABTest;
};

// A view of the services that owns none of them. Singular can be reached both here and on the
// facade itself, and both return the same pointer.
class CorvanaPlatformExperimental final : public IPlatformExperimental {
 public:
  explicit CorvanaPlatformExperimental(const ServiceSet& services) : services(services) {}

  [[nodiscard]] IPlatformCloudSave& CloudSave() const override { return *services.CloudSave; }
  [[nodiscard]] IPlayerProfileManager& PlayerProfileManager() const override { return *services.PlayerProfileManager; }
  [[nodiscard]] ISingular* Singular() const override { return services.Singular.get(); }

 private:
  // A reference rather than a copy: services that the build adds later show up here, and the set
  // must outlive this object.
  const ServiceSet& services;
};

// Owns its services through Services and answers every accessor from there, so an accessor called
// during the build sees only what has been set so far.
class CorvanaPlatform final : public ICorvanaPlatform {
 public:
  /// Becomes the shared instance.
  CorvanaPlatform(ICorvanaPlatformOptions& options, ServiceSet services);
  ~CorvanaPlatform() override;

  [[nodiscard]] static bool HasSharedInstance();
  /// Allows another build without disposing the last.
  static void ResetState();

  // Public because the build steps fill it in place, after the facade has been constructed.
  ServiceSet Services;
  /// Hear the start-up authentication's result, in this order: the app's own, then those of optional services.
  std::vector<AuthenticationResultHandler> AuthenticationResultHandlers;
  /// Starts the wallet and the store at the first sign-in of the run that succeeds.
  Base::Subscription EconomyStart;

  [[nodiscard]] PlatformEnvironment Environment() const override { return environment; }
  [[nodiscard]] IPlatformAccountManager& Account() const override;
  [[nodiscard]] IPlatformDeviceInfo& DeviceInfo() const override { return *Services.DeviceInfo; }
  [[nodiscard]] IPlatformIdentification& Identification() const override;
  [[nodiscard]] IPlatformLogger& Logger() const override { return *Services.Logger; }
  [[nodiscard]] IPlatformNetworking& NetworkClient() const override;
  [[nodiscard]] IPlatformTelemetry& Telemetry() const override { return *Services.Telemetry; }
  [[nodiscard]] IPlayerConsent& PlayerConsent() const override { return *Services.PlayerConsent; }
  [[nodiscard]] const IPlatformExperimental& Experimental() const override { return experimental; }
  // Optional services come back as raw pointers, null when the service was not built. The platform
  // keeps the ownership, so a caller must not hold a pointer beyond the platform's life. Dispose
  // does not reset them: a pointer that was set stays non-null afterwards.
  [[nodiscard]] IAnalytics* Analytics() const override { return Services.Analytics.get(); }
  [[nodiscard]] Jyv::Modules::IAnalytics* LegacyAnalytics() const override { return Services.LegacyAnalytics.get(); }
  [[nodiscard]] ISingular* Singular() const override { return Services.Singular.get(); }
  [[nodiscard]] INotificationCenter* NotificationCenter() const override { return Services.NotificationCenter.get(); }
  [[nodiscard]] IAdjust* Adjust() const override { return Services.Adjust.get(); }
  // Defined in the .cpp, where the internal type is complete and can be converted to its public
  // base; the same goes for the other accessors without a body here.
  [[nodiscard]] DeepLink::IDeepLinkService* DeepLink() const override;
  [[nodiscard]] Platform::Leaderboards::ILeaderboardsService* Leaderboards() const override {
    return Services.Leaderboards.get();
  }
  [[nodiscard]] Platform::Friends::IFriendsService* Friends() const override { return Services.Friends.get(); }
  [[nodiscard]] Audience::IAudiences* Audiences() const override { return Services.Audiences.get(); }
  [[nodiscard]] Purchases::IPurchases* Purchases() const override;
  [[nodiscard]] Wallet::IWallet* Wallet() const override;
  [[nodiscard]] Store::IStore* Store() const override;
  [[nodiscard]] Clans::IClansCenter* Clans() const override;
  [[nodiscard]] Metagame::IMetagameConnection* MetagameConnection() const override;
  [[nodiscard]] Platform::Configuration::IConfiguration* Configuration() const override {
    return Services.Configuration.get();
  }

  // To be called on the main thread; calls after the first do nothing. The service objects
  // themselves stay in the set until the platform is destroyed.
  void Dispose() override;

  // Uses up AuthenticationResultHandlers: a second result reaches only the handlers added since
  // the first.
  void OnAuthenticationResult(IPlatformAuthenticationResult& result);

 private:
  // Can be const because it changes the shared registration and no member. It has no effect once
  // another platform is registered or the registration has been reset.
  void ReleaseSharedInstance() const;

  const PlatformEnvironment environment;
  // Bound to this object's own Services, which is declared earlier and so is constructed first and
  // destroyed last. A memberwise copy of the platform would still refer to the set of the
  // original.
  const CorvanaPlatformExperimental experimental{Services};
  // A plain bool is enough, since Dispose insists on the main thread before touching it. The
  // destructor does not consult it and disposes of the account again, so the account's Dispose has
  // to bear a second call.
  bool isDisposed = false;
};

}  // namespace Corvana::Platform
