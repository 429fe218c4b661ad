#include "Runtime/Core/Build/BuildPlan.h"
#include "Runtime/Core/Build/EconomyServices.h"
#include "Runtime/Core/Build/LiveOpsServices.h"
#include "Runtime/Core/Build/LiveServices.h"
#include "Runtime/Core/Build/SocialServices.h"

// Each optional service has one step, which does nothing unless the plan wants the service and what it needs exists.
namespace Corvana::Platform {

void SetupOptionalServices(BuildContext& build) {
  SetupAnalytics(build);
  SetupSingular(build);
  SetupLeaderboards(build);
  SetupNotifications(build);
  SetupAdjust(build);
  SetupDeepLink(build);
  SetupFriends(build);
  SetupConfiguration(build);
  SetupRemoteConfig(build);
  SetupABTest(build);
  SetupMetagameConnection(build);
  SetupWallet(build);
  SetupStore(build);
  InitializeInGameEconomyServices(build);
  SetupClans(build);
  SetupAudiences(build);
}

}  // namespace Corvana::Platform
