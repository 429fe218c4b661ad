#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Build/BuildPlan.h"

// Each optional service has one step, which does nothing unless the plan wants the service and what it needs exists.
namespace Corvana::Platform {
namespace {

void SetupCustomAnalytics(BuildContext& build) {
  if (!build.Plan.Analytics || !build.Plan.Analytics->CustomAnalytics) return;
  ServiceSet& services = build.Facade.Services;
  services.Analytics = build.Plan.Analytics->CustomAnalytics;
  services.Account->SetupAnalytics(services.Analytics);
  EnableAnalyticsForCoreServices(services);
  build.EnabledServices.push_back(PlatformService::Analytics);
}

}  // namespace

void SetupOptionalServices(BuildContext& build) {
  SetupCustomAnalytics(build);
  SetupPurchases(build);
}

}  // namespace Corvana::Platform
