#include "Runtime/Core/Build/LiveServices.h"

#include "API/Analytics/LegacyAnalytics.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Services/Analytics/Analytics.h"

namespace Corvana::Platform {
namespace {

std::shared_ptr<IAnalytics> CreateAnalytics(IAnalyticsOptions& options, const ServiceSet& services) {
  if (options.CustomAnalytics) return options.CustomAnalytics;
  auto vexil = std::make_shared<VexilAnalyticsLogger>(*services.Identification, services.Threading, *services.Telemetry,
                                                      /*isDebugBuild=*/false, options);
  return std::make_shared<Analytics>(options, *services.Identification, std::move(vexil));
}

}  // namespace

void SetupAnalytics(BuildContext& build) {
  if (!build.Plan.Analytics) return;
  ServiceSet& services = build.Facade.Services;
  services.Analytics = CreateAnalytics(*build.Plan.Analytics, services);
  services.LegacyAnalytics = std::make_shared<LegacyAnalytics>(services.Analytics, services.Identification);
  services.Account->SetupAnalytics(services.Analytics);
  EnableAnalyticsForCoreServices(services);
  build.EnabledServices.push_back(PlatformService::Analytics);
}

}  // namespace Corvana::Platform
