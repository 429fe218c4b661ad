#include <stdexcept>

#include <fmt/format.h>

#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "Runtime/Core/Build/BuildPlan.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/host/Host.h"

namespace Corvana::Platform {
namespace {

std::int64_t NowInMilliseconds() { return Engine::Host::Current().UtcNow().UnixMilliseconds(); }

std::shared_ptr<CorvanaPlatform> SetupPlatformAndCoreServices(const BuildPlan& plan) {
  auto platform = std::make_shared<CorvanaPlatform>(plan.Options, SetupCoreServices(plan));
  platform->AuthenticationResultHandlers = plan.AuthenticationResultHandlers;
  if (!plan.Options.ShouldSkipAuthentication) {
    platform->Account().CreateOrAuthenticate(Weakly(platform, &CorvanaPlatform::OnAuthenticationResult));
  }
  return platform;
}

void ReportEnabledServices(const BuildContext& build) {
  IAnalytics* const analytics = build.Facade.Analytics();
  if (!analytics) {
    return build.Facade.Logger().LogWarning("Analytics is null. Cannot send analytics event tracking enabled services");
  }
  const auto names = CanonicalServiceName::ConvertToStringList(build.EnabledServices);
  analytics->SendEvent("PlatformSDKInitialized",
                       {{"enabled_services", fmt::to_string(fmt::join(names, ";"))},
                        {"sdk_version", build.Facade.Identification().PlatformVersion()}},
                       /*oneTime=*/false);
}

}  // namespace

std::shared_ptr<CorvanaPlatform> BuildPlatform(const BuildPlan& plan) {
  if (CorvanaPlatform::HasSharedInstance()) {
    throw std::logic_error(
        "The Corvana Platform SDK can only be initialized once. Aborting Corvana Platform's initialization.");
  }
  const std::int64_t startTime = NowInMilliseconds();
  auto platform = SetupPlatformAndCoreServices(plan);
  platform->Logger().LogInfo("[Platform] Building Platform instance for project {0} on {1} environment",
                             plan.Options.ProjectId, ToLowercaseString(plan.Options.Environment));
  const auto buildTime = platform->Telemetry().Metrics().CreateHistogram(
      "corvana.platform.sdk.build_time", "the build time of the Platform SDK in milliseconds", "ms");

  BuildContext build{plan, *platform};
  SetupOptionalServices(build);

  buildTime->Observe(static_cast<double>(NowInMilliseconds() - startTime));
  platform->Logger().LogInfo("[Platform] Finished building Platform instance");
  ReportEnabledServices(build);
  return platform;
}

}  // namespace Corvana::Platform
