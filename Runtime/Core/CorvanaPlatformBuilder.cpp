/*
 * Collects the platform's settings into one BuildPlan and hands that plan to BuildPlatform. The
 * constructor checks the environment and fills in defaults for the storage path, logger and
 * platform options. The With methods then write their part of the plan and return the same
 * builder, so calls can be chained. Calling one again replaces the earlier setting, except for
 * authentication handlers, which add up. Build comes last and must run on the main thread.
 */
#include "API/Core/CorvanaPlatformBuilder.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Runtime/Core/Build/BuildPlan.h"
#include "engine/Application.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {

// An undefined environment throws before anything is derived from it, so no builder exists with a
// folder name or logger defaults for an unknown environment.
CorvanaPlatformBuilder::CorvanaPlatformBuilder(CorvanaPlatformOptions options) : plan(std::make_unique<BuildPlan>()) {
  if (!Base::IsDefined(options.Environment)) {
    throw std::invalid_argument("Invalid 'PlatformEnvironment'. Aborting Corvana Platform's initialization.");
  }
  // Without a data folder StoragePath keeps the plan's own initial value. With a folder /data/game
  // and an environment named Staging, the path becomes /data/game/Staging-Data.
  if (const auto& dataFolder = Engine::Application::Current().Info().DataFolder) {
    plan->StoragePath = *dataFolder / fmt::format("{0}-Data", Base::EnumName(options.Environment));
  }
  plan->Logger = PlatformLoggerOptions::DefaultOptions(options.Environment);
  // The move comes last because the lines above still read options.Environment.
  plan->Options = std::move(options);
}

// Defaulted here, where BuildPlan.h is included, since destroying a unique_ptr needs the complete
// type. A builder that was moved from holds no plan, so its With methods and Build must not be
// called.
CorvanaPlatformBuilder::CorvanaPlatformBuilder(CorvanaPlatformBuilder&&) noexcept = default;

CorvanaPlatformBuilder::~CorvanaPlatformBuilder() = default;

bool CorvanaPlatformBuilder::IsAlreadyBuilt() { return CorvanaPlatform::HasSharedInstance(); }

void CorvanaPlatformBuilder::ResetState() { CorvanaPlatform::ResetState(); }

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithLoggerOptions(PlatformLoggerOptions options) {
  plan->Logger = options;
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithNetworkingOptions(
    std::optional<PlatformNetworkingOptions> networkingOptions) {
  plan->Networking = networkingOptions;
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithTelemetry(TelemetryOptions options) {
  plan->Telemetry = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithCustomStoragePath(std::filesystem::path storagePath) {
  // Takes the place of the path that the constructor derived; no environment suffix is added to
  // it.
  plan->StoragePath = std::move(storagePath);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithPlayer(std::string accountId) {
  plan->PlayerAccountId = std::move(accountId);
  return *this;
}

// Only the public id reaches the plan, as the player's account id. The private id and the name are
// ignored.
CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithPlayer(const std::string& /*privateID*/, std::string publicID,
                                                           const std::string& /*name*/) {
  return WithPlayer(std::move(publicID));
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithAuthenticationResultHandler(AuthenticationResultHandler handler) {
  // Handlers are appended, so several can be registered and they keep the order of the calls.
  plan->AuthenticationResultHandlers.push_back(std::move(handler));
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithAnalytics(std::string vexilAppId, AnalyticsOptions options) {
  // The separate argument wins over an id already set in the options; WithAdjust treats its token
  // the same way.
  options.VexilAppId = std::move(vexilAppId);
  plan->Analytics = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithSingular() {
  plan->ShouldUseSingular = true;
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithDeepLink() {
  plan->ShouldUseDeepLink = true;
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithLeaderboards() {
  plan->ShouldUseLeaderboards = true;
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithFriends(Friends::FriendsOptions options) {
  plan->Friends = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithAdjust(std::string adjustToken, AdjustOptions options) {
  options.Token = std::move(adjustToken);
  plan->Adjust = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithNotificationCenter(NotificationCenterOptions options) {
  plan->NotificationCenter = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithPurchases(PurchasesOptions options) {
  plan->Purchases = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithWallet(Wallet::WalletOptions options) {
  plan->Wallet = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithStore(Store::StoreOptions storeOptions) {
  plan->Store = std::move(storeOptions);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithConfiguration(ConfigurationOptions options) {
  plan->Configuration = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithLiveOps(LiveOps::LiveOpsOptions options) {
  plan->LiveOps = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithAudience(Audience::AudienceOptions options) {
  plan->Audience = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithRemoteConfig(RemoteConfigOptions options) {
  // The platform options given to the constructor overwrite those that the caller put into the
  // remote config options.
  options.Options = plan->Options;
  plan->RemoteConfig = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithABTest(ABTestOptions options) {
  plan->ABTest = std::move(options);
  return *this;
}

CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithClans(Clans::ClansOptions options) {
  plan->Clans = std::move(options);
  return *this;
}

// Host, port and stack from the arguments win over the same values in the options. Absent options
// start from a default set.
CorvanaPlatformBuilder& CorvanaPlatformBuilder::WithMetagameConnection(
    std::string host, std::int32_t port, std::string stack,
    std::optional<Metagame::MetagameConnectionOptions> options) {
  Metagame::MetagameConnectionOptions kept = std::move(options).value_or(Metagame::MetagameConnectionOptions{});
  kept.Host = std::move(host);
  kept.Port = port;
  // Set needs an object to write to, so parameters are created when the options bring none.
  // Parameters that the caller supplied keep their place and receive the "stack" entry.
  if (!kept.HandshakeParameters) kept.HandshakeParameters = std::make_shared<Metagame::HandshakeParameters>();
  kept.HandshakeParameters->Set("stack", std::move(stack));
  plan->MetagameConnection = std::move(kept);
  return *this;
}

std::shared_ptr<ICorvanaPlatform> CorvanaPlatformBuilder::Build() {
  // The thread check stands before any building work starts.
  Engine::RequireMainThread();
  return BuildPlatform(*plan);
}

}  // namespace Corvana::Platform
