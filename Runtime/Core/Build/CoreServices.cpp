#include "Runtime/Core/Account/PlatformAccountManager.h"
#include "Runtime/Core/Account/Recovery/LoginController.h"
#include "Runtime/Core/Account/Recovery/Providers/DummyProvider.h"
#include "Runtime/Core/Account/Recovery/Providers/FacebookProvider.h"
#include "Runtime/Core/Account/Recovery/Providers/GooglePlayGamesProvider.h"
#include "Runtime/Core/Account/Recovery/Providers/NotAvailableProvider.h"
#include "Runtime/Core/ApplicationEvents/ApplicationEventsAndroidBinding.h"
#include "Runtime/Core/Build/BuildPlan.h"
#include "Runtime/Core/CloudSave/CloudSaveClient.h"
#include "Runtime/Core/DeviceInfo/PlatformDeviceInfo.h"
#include "Runtime/Core/DeviceInfo/PlatformDeviceInfoAndroidBinding.h"
#include "Runtime/Core/Identification/PlatformIdentification.h"
#include "Runtime/Core/Identification/PlayerRecord.h"
#include "Runtime/Core/Logging/PlatformLoggerBuilder.h"
#include "Runtime/Core/Networking/PlatformNetworking.h"
#include "Runtime/Core/PlayerProfile/PlayerProfileManager.h"
#include "Runtime/Core/Telemetry/PlatformTelemetry.h"
#include "Runtime/Core/Threading/PlatformThreading.h"
#include "Runtime/Core/Utilities/UUIDValidator.h"
#include "Runtime/Services/PlayerConsent/DisabledPlayerConsent.h"
#include "Runtime/Services/PlayerConsent/PlatformPlayerConsent.h"
#include "Runtime/Services/PlayerConsent/PlayerConsentAndroidBinding.h"
#include "base/Console.h"

namespace Corvana::Platform {
namespace {

void ValidateAccountId(const std::string& accountId) {
  if (UUIDValidator::IsValidUUID(accountId)) return;
  throw std::invalid_argument(fmt::format(
      "Corvana Platform cannot be built with invalid account ID '{}'. Player account ID should have UUID format.",
      accountId));
}

std::shared_ptr<PlatformIdentification> CreateIdentification(const BuildPlan& plan, const AccountFile& accountFile) {
  if (plan.StoragePath.empty()) {
    throw std::invalid_argument("Corvana Platform cannot be built without a storage folder.");
  }
  if (const auto& id = plan.PlayerAccountId) {
    if (!Base::IsBlank(*id)) Base::Console::Log("[Platform] Using custom player identifier: {}", *id);
    // Before the player record is made, which would replace the stored one.
    ValidateAccountId(*id);
  }
  auto player = std::make_unique<PlayerRecord>(plan.PlayerAccountId, plan.StoragePath, accountFile);
  return std::make_shared<PlatformIdentification>(
      plan.Options.ProjectId, plan.Options.Environment, std::move(player),
      PlatformIdentificationOptions{"platform_identification.json", plan.StoragePath},
      std::make_unique<IdentificationAndroidBinding>(plan.Analytics ? plan.Analytics->LegacyAndroidVexilAppId : ""));
}

template <class Service, class... Args>
std::shared_ptr<Service> MakeStarted(Args&&... args) {
  auto service = std::make_shared<Service>(std::forward<Args>(args)...);
  service->Start();
  return service;
}

std::shared_ptr<IPlatformDeviceInfo> CreateDeviceInfo(const ServiceSet& services) {
  auto deviceInfo = std::make_shared<PlatformDeviceInfo>(std::make_unique<PlatformDeviceInfoAndroidBinding>());
  deviceInfo->HookToApplicationEvents(*services.ApplicationEvents);
  return deviceInfo;
}

std::shared_ptr<IPlatformLogger> CreateLogger(const BuildPlan& plan, const ServiceSet& services) {
  const auto logger =
      PlatformLoggerBuilder(services.Identification, services.Threading, plan.Logger)
          .SetRemoteLoggerDependencies(services.NetworkClient, services.ApplicationEvents, services.Threading)
          .Build();
  logger.IfError(std::rethrow_exception);
  return logger.Value();
}

std::shared_ptr<IPlayerConsent> CreatePlayerConsent(const BuildPlan& plan, const ServiceSet& services) {
  if (!plan.Analytics || !plan.Analytics->CustomAnalytics) {
    return MakeStarted<PlatformPlayerConsent>(MakeStarted<PlayerConsentAndroidBinding>(), services.Logger);
  }
  services.Logger->LogWarning(
      "[PlayerConsent] Using custom IAnalytics instance, PlayerConsent will not be initialized.");
  return std::make_shared<DisabledPlayerConsent>(services.Logger);
}

std::shared_ptr<IPlatformTelemetry> CreateTelemetry(const BuildPlan& plan, const ServiceSet& services) {
  auto telemetry = std::make_shared<PlatformTelemetry>(
      plan.Telemetry, *services.Identification, services.DeviceInfo->System().Platform,
      std::make_shared<TelemetryServiceClient>(services.NetworkClient, services.Threading), services.Logger);
  telemetry->Start(*services.ApplicationEvents);
  return telemetry;
}

LoginController::Registry DefaultProviders(const BuildPlan& plan, const std::shared_ptr<IPlatformLogger>& logger) {
  return {{ProviderType::Dummy, std::make_shared<DummyProvider>(std::make_unique<FilePersistency>(
                                    plan.StoragePath / "platform_dummy_provider.json"))},
          {ProviderType::Facebook, MakeStarted<FacebookProvider>(logger)},
          {ProviderType::GameCenter, std::make_shared<GameCenterProvider>(logger)},
          {ProviderType::GooglePlayGames, MakeStarted<GooglePlayGamesProvider>(logger)},
          {ProviderType::SignInWithApple, std::make_shared<SignInWithAppleProvider>(logger)}};
}

std::shared_ptr<IPlatformAccountManagerInternal> CreateAccountManager(const BuildPlan& plan, const ServiceSet& services,
                                                                      std::shared_ptr<const AccountFile> accountFile) {
  const auto loginController =
      std::make_shared<LoginController>(services.NetworkClient, services.Identification, services.Logger);
  loginController->Providers = DefaultProviders(plan, services.Logger);
  return std::make_shared<PlatformAccountManager>(services.NetworkClient, std::move(accountFile),
                                                  services.Identification, services.DeviceInfo, loginController,
                                                  services.Telemetry->Metrics(), services.Logger);
}

}  // namespace

ServiceSet SetupCoreServices(const BuildPlan& plan) {
  // One for both of its users, so that what one read of it is known to the other.
  auto accountFile = std::make_shared<const AccountFile>(plan.StoragePath / "platform_account_manager.json");
  const auto identification = CreateIdentification(plan, *accountFile);
  const auto threading = std::make_shared<PlatformThreading>();
  ServiceSet services{
      .Identification = identification,
      .ApplicationEvents = MakeStarted<PlatformApplicationEvents>(MakeStarted<ApplicationEventsAndroidBinding>()),
      .Threading = threading};
  services.DeviceInfo = CreateDeviceInfo(services);
  const auto networkClient =
      std::make_shared<PlatformNetworking>(threading, *identification, *services.DeviceInfo, plan.Networking);
  services.NetworkClient = networkClient;
  services.Logger = CreateLogger(plan, services);
  services.PlayerConsent = CreatePlayerConsent(plan, services);
  services.Telemetry = CreateTelemetry(plan, services);
  services.Account = CreateAccountManager(plan, services, std::move(accountFile));
  const auto cloudSave = std::make_shared<CloudSaveClient>(networkClient, identification);
  services.CloudSave = cloudSave;
  services.PlayerProfileManager = std::make_shared<PlayerProfileManager>(plan.StoragePath, cloudSave, identification);

  threading->SetLogger(services.Logger);
  networkClient->SetLogger(services.Logger);
  networkClient->SetRequestDurationHistogram(
      services.Telemetry->Metrics().CreateHistogram("corvana.platform.sdk.networking.request_duration",
                                                    "the duration of the networking requests in milliseconds", "ms"));

  // In this order, so that a request sent by a handler of PlayerUpdated already carries the new token.
  networkClient->HookToAccountManager(*services.Account);
  identification->HookToAccountManager(*services.Account);
  return services;
}

void EnableAnalyticsForCoreServices(const ServiceSet& services) {
  services.Account->EnableAnalytics(
      std::make_shared<AccountManagerAnalytics>(services.Identification, services.Analytics));
}

}  // namespace Corvana::Platform
