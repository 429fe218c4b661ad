#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "API/ABTest/ABTestOptions.h"
#include "API/Account/IPlatformAccountManager.h"
#include "API/Adjust/AdjustOptions.h"
#include "API/Analytics/AnalyticsOptions.h"
#include "API/Audience/IAudiences.h"
#include "API/Clans/IClansCenter.h"
#include "API/Configuration/ConfigurationOptions.h"
#include "API/Core/CorvanaPlatformOptions.h"
#include "API/Core/ICorvanaPlatform.h"
#include "API/Friends/IFriendsService.h"
#include "API/LiveOps/LiveOpsOptions.h"
#include "API/Logging/PlatformLoggerOptions.h"
#include "API/Metagame/MetagameConnectionOptions.h"
#include "API/Networking/PlatformNetworkingOptions.h"
#include "API/Notifications/NotificationCenterOptions.h"
#include "API/Purchases/PurchasesOptions.h"
#include "API/RemoteConfig/RemoteConfigOptions.h"
#include "API/Store/StoreOptions.h"
#include "API/Telemetry/TelemetryOptions.h"
#include "API/Wallet/WalletOptions.h"

namespace Corvana::Platform {

struct BuildPlan;

using AuthenticationResultHandler = std::function<void(ICorvanaPlatform&, IPlatformAuthenticationResult&)>;

/// The SDK's only entry point: record what the app wants, then call Build once. Main thread only.
class CorvanaPlatformBuilder {
 public:
  /// Throws std::invalid_argument for an environment that is not defined.
  explicit CorvanaPlatformBuilder(CorvanaPlatformOptions options);
  CorvanaPlatformBuilder(CorvanaPlatformBuilder&&) noexcept;
  ~CorvanaPlatformBuilder();

  /// True from a build until its facade is disposed or dropped.
  [[nodiscard]] static bool IsAlreadyBuilt();
  /// Forgets an earlier build without disposing it. An app calls this once, before its first scene.
  static void ResetState();

  /// Replaces the environment's default options.
  CorvanaPlatformBuilder& WithLoggerOptions(PlatformLoggerOptions options);
  /// For every request that has no options of its own.
  CorvanaPlatformBuilder& WithNetworkingOptions(std::optional<PlatformNetworkingOptions> networkingOptions);
  CorvanaPlatformBuilder& WithTelemetry(TelemetryOptions options);
  CorvanaPlatformBuilder& WithCustomStoragePath(std::filesystem::path storagePath);

  /// The id must be a UUID. A stored account of another id is deleted.
  CorvanaPlatformBuilder& WithPlayer(std::string accountId);
  [[deprecated("Name and privateId parameters are now ignored. Use method WithPlayer(string accountId) instead.")]]
  CorvanaPlatformBuilder& WithPlayer(const std::string& privateID, std::string publicID, const std::string& name);

  /// Handlers hear the start-up authentication's result in the order they were added, unless the facade has been
  /// dropped by then.
  CorvanaPlatformBuilder& WithAuthenticationResultHandler(AuthenticationResultHandler handler);

  CorvanaPlatformBuilder& WithAnalytics(std::string vexilAppId, AnalyticsOptions options = {});
  CorvanaPlatformBuilder& WithSingular();
  /// Takes its domains from the asset "DeepLinkConfig", and is not built without one.
  CorvanaPlatformBuilder& WithDeepLink();
  /// Reads and keeps its cache in the storage folder.
  CorvanaPlatformBuilder& WithLeaderboards();
  /// Needs the deep-link service.
  CorvanaPlatformBuilder& WithFriends(Friends::FriendsOptions options);
  // These three need analytics.
  CorvanaPlatformBuilder& WithAdjust(std::string adjustToken, AdjustOptions options = {});
  CorvanaPlatformBuilder& WithNotificationCenter(NotificationCenterOptions options);
  CorvanaPlatformBuilder& WithPurchases(PurchasesOptions options);
  /// Needs analytics, and starts once the player is authenticated.
  CorvanaPlatformBuilder& WithWallet(Wallet::WalletOptions options);
  /// The same. The store configures billing from its catalogue, so WithPurchases is ignored.
  CorvanaPlatformBuilder& WithStore(Store::StoreOptions storeOptions);
  CorvanaPlatformBuilder& WithConfiguration(ConfigurationOptions options);
  CorvanaPlatformBuilder& WithLiveOps(LiveOps::LiveOpsOptions options);
  /// Needs the live-ops options.
  CorvanaPlatformBuilder& WithAudience(Audience::AudienceOptions options);
  /// Needs analytics. The facade keeps the service to itself.
  CorvanaPlatformBuilder& WithRemoteConfig(RemoteConfigOptions options = {});
  /// Needs remote configuration. The facade keeps the service to itself.
  CorvanaPlatformBuilder& WithABTest(ABTestOptions options = {});
  /// Synchronizes the player with the clan service once the account is authenticated, and reports that through the
  /// options. The operations need no wait.
  CorvanaPlatformBuilder& WithClans(Clans::ClansOptions options);
  /// The real-time game server, with "stack" among the handshake's parameters.
  CorvanaPlatformBuilder& WithMetagameConnection(std::string host, std::int32_t port, std::string stack,
                                                 std::optional<Metagame::MetagameConnectionOptions> options = {});

  /// Throws std::logic_error when the SDK is already built or the options can't be used.
  [[nodiscard]] std::shared_ptr<ICorvanaPlatform> Build();

 private:
  std::unique_ptr<BuildPlan> plan;
};

}  // namespace Corvana::Platform
