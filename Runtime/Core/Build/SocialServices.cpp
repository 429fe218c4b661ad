#include "Runtime/Core/Build/SocialServices.h"

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/Clans/ClansCenter.h"

namespace Corvana::Platform {

void SetupClans(BuildContext& build) {
  if (!build.Plan.Clans) return;
  ServiceSet& services = build.Facade.Services;
  const auto center =
      std::make_shared<Clans::ClansCenter>(services.Threading, services.Identification, services.Logger);
  services.Clans = center;
  center->Initialize(*build.Plan.Clans, services.Analytics, services.Identification, services.NetworkClient,
                     services.Account);
  build.EnabledServices.push_back(PlatformService::Clans);
}

}  // namespace Corvana::Platform
