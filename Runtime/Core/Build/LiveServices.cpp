/*
 * Builds analytics, Singular, notifications and Adjust from the plan and stores them in the
 * facade's ServiceSet. Analytics have to come first, because notifications and Adjust are skipped
 * while that pointer is null; Singular depends on its own flag alone. Each step that builds its
 * service also adds it to EnabledServices.
 */
#include "Runtime/Core/Build/LiveServices.h"

#include "API/Analytics/LegacyAnalytics.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Services/Adjust/Adjust.h"
#include "Runtime/Services/Analytics/Analytics.h"
#include "Runtime/Services/Notifications/NotificationCenter.h"
#include "Runtime/Services/Singular/SingularImp.h"
#include "engine/Application.h"

namespace Corvana::Platform {
namespace {

std::shared_ptr<IAnalytics> CreateAnalytics(IAnalyticsOptions& options, const ServiceSet& services) {
  // A CustomAnalytics in the options is used as it is: neither the Vexil logger nor Analytics is
  // created then.
  if (options.CustomAnalytics) return options.CustomAnalytics;
  auto vexil = std::make_shared<VexilAnalyticsLogger>(*services.Identification, services.Threading, *services.Telemetry,
                                                      /*isDebugBuild=*/false, options);
  return Analytics::Create(options, *services.Identification, std::move(vexil));
}

std::shared_ptr<INotificationCenter> CreateNotificationCenter(const BuildPlan& plan, const ServiceSet& services) {
  // The application's data folder is preferred; the plan's StoragePath serves when the application
  // reports none.
  const auto folder = Engine::Application::Current().Info().DataFolder.value_or(plan.StoragePath);
  const auto center = std::make_shared<NotificationCenter>(folder);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a service is built only from its plan.
  center->Initialize(*plan.NotificationCenter, services.Analytics, services.DeviceInfo);
  // The caller gets what Instance() returns, not the center created above.
  return center->Instance();
}

}  // namespace

void SetupAnalytics(BuildContext& build) {
  if (!build.Plan.Analytics) return;
  ServiceSet& services = build.Facade.Services;
  services.Analytics = CreateAnalytics(*build.Plan.Analytics, services);
  services.LegacyAnalytics = std::make_shared<LegacyAnalytics>(services.Analytics, services.Identification);
  // The account and the core services are built before the analytics, so they are handed them
  // afterwards. The account is dereferenced without a check and must already be in the set.
  services.Account->SetupAnalytics(services.Analytics);
  EnableAnalyticsForCoreServices(services);
  build.EnabledServices.push_back(PlatformService::Analytics);
}

void SetupSingular(BuildContext& build) {
  if (!build.Plan.ShouldUseSingular) return;
  ServiceSet& services = build.Facade.Services;
  services.Singular = SingularImp::Create(*services.Identification, build.Plan.Options.Environment);
  build.EnabledServices.push_back(PlatformService::Singular);
}

void SetupNotifications(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  // Both tests must pass before CreateNotificationCenter runs, since it dereferences the plan's
  // optional without looking.
  if (!build.Plan.NotificationCenter || !services.Analytics) return;
  services.NotificationCenter = CreateNotificationCenter(build.Plan, services);
  build.EnabledServices.push_back(PlatformService::Notifications);
}

void SetupAdjust(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  if (!build.Plan.Adjust || !services.Analytics) return;
  // Adjust takes the analytics by dereferencing the pointer, so the null check above has to stay
  // ahead of this line.
  services.Adjust = std::make_shared<Adjust>(*build.Plan.Adjust, services.Identification, *services.Analytics,
                                             services.Logger, services.Threading);
  build.EnabledServices.push_back(PlatformService::Adjust);
}

}  // namespace Corvana::Platform
