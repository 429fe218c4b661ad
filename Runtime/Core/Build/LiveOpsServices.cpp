/*
 * Builds the optional deep link, configuration, remote config, A/B test, metagame and audience
 * services from the plan. Each step returns early unless the plan asks for its service, and
 * otherwise puts the result into the facade's ServiceSet; four of the six also add an entry to
 * EnabledServices. The steps read what earlier ones left in that set: remote config needs
 * analytics and the A/B test needs remote config, so the order of the calls matters.
 */
#include "Runtime/Core/Build/LiveOpsServices.h"

#include "Runtime/Config/DeepLinkConfig.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/ABTest/ABTest.h"
#include "Runtime/Services/Audience/Audiences.h"
#include "Runtime/Services/Configuration/ConfigurationManager.h"
#include "Runtime/Services/DeepLink/DeepLinkService.h"
#include "Runtime/Services/Metagame/MetagameConnection.h"
#include "Runtime/Services/RemoteConfig/RemoteConfig.h"

namespace Corvana::Platform {

void SetupDeepLink(BuildContext& build) {
  // The plan's flag alone is not enough: with an invalid config DeepLink stays null and nothing is
  // logged here. SetupFriends tests that pointer, so the friends are then skipped as well.
  if (!build.Plan.ShouldUseDeepLink || !Config::DeepLinkConfig::Instance().IsConfigValid()) return;
  ServiceSet& services = build.Facade.Services;
  const auto api = std::make_shared<DeepLink::DeepLinkApi>(services.NetworkClient);
  services.DeepLink = std::make_shared<DeepLink::DeepLinkService>(services.Logger, api, services.Identification);
  build.EnabledServices.push_back(PlatformService::DeepLink);
}

void SetupConfiguration(BuildContext& build) {
  if (!build.Plan.Configuration) return;
  ServiceSet& services = build.Facade.Services;
  const auto manager = std::make_shared<Configuration::ConfigurationManager>();
  // Stored before Initialize runs, so the set already holds the service while it starts. The local
  // keeps the concrete type, on which Initialize is called.
  services.Configuration = manager;
  manager->Initialize(*build.Plan.Configuration, services.NetworkClient, services.Identification, services.DeviceInfo,
                      build.Plan.Options.Environment, services.Logger);
  build.EnabledServices.push_back(PlatformService::Configuration);
}

void SetupRemoteConfig(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  // Analytics only open the gate here and are not passed on to Create. The check also comes before
  // the plan's optional is dereferenced.
  if (!build.Plan.RemoteConfig || !services.Analytics) return;
  services.RemoteConfig =
      RemoteConfig::RemoteConfig::Create(*build.Plan.RemoteConfig, services.DeviceInfo, services.Identification);
}

void SetupABTest(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  // A chain of conditions: a plan with an A/B test but no analytics gets no remote config, and
  // therefore no A/B test either.
  if (!build.Plan.ABTest || !services.RemoteConfig) return;
  services.ABTest = std::make_shared<ABTest::ABTest>(*build.Plan.ABTest, services.RemoteConfig);
}

void SetupMetagameConnection(BuildContext& build) {
  if (!build.Plan.MetagameConnection) return;
  ServiceSet& services = build.Facade.Services;
  services.MetagameConnection =
      MetagameConnection::Create(services.Account, services.DeviceInfo, services.Identification, services.Logger,
                                 services.Threading, services.Telemetry, *build.Plan.MetagameConnection);
  build.EnabledServices.push_back(PlatformService::MetagameConnection);
}

void SetupAudiences(BuildContext& build) {
  if (!build.Plan.Audience) return;
  ServiceSet& services = build.Facade.Services;
  const auto& liveOps = build.Plan.LiveOps;
  // A planned audience module without a LiveOps config is logged as an error and skipped. The
  // build goes on, and Audiences stays null.
  if (!liveOps) {
    return services.Logger->LogError(
        "[Platform] Audience module not initialized due to missing LiveOps config. Please provide it via the "
        "CorvanaPlatformBuilder.WithLiveOps() method");
  }
  using Audience::AudienceOptions;
  const bool isProduction = build.Plan.Options.Environment == PlatformEnvironment::Production;
  // An ApiUrl given in the plan wins over both defaults. Without one, Production gets the
  // production URL and every other environment gets the staging URL.
  const std::string url = build.Plan.Audience->ApiUrl.value_or(isProduction ? AudienceOptions::KProductionUrl()
                                                                            : AudienceOptions::KStagingUrl());
  // The game id and the token come from the LiveOps config, not from the audience options, which
  // is why both parts of the plan must be present by now.
  const auto client = std::make_shared<Audience::AudiencesClient>(
      liveOps->GameId, services.Identification->Player().AccountId, url, liveOps->ApiToken, services.NetworkClient);
  services.Audiences = std::make_shared<Audience::Audiences>(client);
  build.EnabledServices.push_back(PlatformService::Audience);
}

}  // namespace Corvana::Platform
