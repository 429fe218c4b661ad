#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Analytics/AnalyticsOptions.h"
#include "API/Core/PlatformService.h"
#include "Runtime/Core/CorvanaPlatform.h"

namespace Corvana::Platform {

/// What the app told the builder. An optional service is wanted when its options are present.
struct BuildPlan {
  CorvanaPlatformOptions Options;
  std::filesystem::path StoragePath;
  std::optional<std::string> PlayerAccountId;
  PlatformLoggerOptions Logger;
  std::optional<PlatformNetworkingOptions> Networking;
  TelemetryOptions Telemetry;
  std::vector<AuthenticationResultHandler> AuthenticationResultHandlers;

  std::optional<AnalyticsOptions> Analytics;
  bool ShouldUseSingular = false;
  bool ShouldUseLeaderboards = false;
  std::optional<NotificationCenterOptions> NotificationCenter;
  std::optional<AdjustOptions> Adjust;
  bool ShouldUseDeepLink = false;
  std::optional<Friends::FriendsOptions> Friends;
  std::optional<PurchasesOptions> Purchases;
  std::optional<Wallet::WalletOptions> Wallet;
  std::optional<Store::StoreOptions> Store;
  std::optional<ConfigurationOptions> Configuration;
  std::optional<LiveOps::LiveOpsOptions> LiveOps;
  std::optional<Audience::AudienceOptions> Audience;
  std::optional<RemoteConfigOptions> RemoteConfig;
  std::optional<ABTestOptions> ABTest;
  std::optional<Clans::ClansOptions> Clans;
  std::optional<Metagame::MetagameConnectionOptions> MetagameConnection;
};

/// A build whose core stands, as the steps of the optional services see it.
struct BuildContext {
  const BuildPlan& Plan;
  CorvanaPlatform& Facade;
  /// As "PlatformSDKInitialized" reports them.
  std::vector<PlatformService> EnabledServices = CanonicalServiceName::GetCoreServices();
};

/// The whole build; it calls the two below.
[[nodiscard]] std::shared_ptr<CorvanaPlatform> BuildPlatform(const BuildPlan& plan);

[[nodiscard]] ServiceSet SetupCoreServices(const BuildPlan& plan);
void SetupOptionalServices(BuildContext& build);

/// Once analytics exists.
void EnableAnalyticsForCoreServices(const ServiceSet& services);

}  // namespace Corvana::Platform
