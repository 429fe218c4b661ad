/*
 * Builds leaderboards, friends and clans from the plan and stores them in the facade's ServiceSet,
 * each with an entry in EnabledServices. Friends also need the deep link service that
 * SetupDeepLink leaves in the set, while the plan alone decides on the other two. All three are
 * given the account and the network client, which must be there beforehand.
 */
#include "Runtime/Core/Build/SocialServices.h"

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Core/Persistency/FilePersistency.h"
#include "Runtime/Services/Clans/ClansCenter.h"
#include "Runtime/Services/DeepLink/DeepLinkService.h"
#include "Runtime/Services/Friends/FriendsService.h"
#include "Runtime/Services/Leaderboards/LeaderboardsService.h"

namespace Corvana::Platform {
namespace {

std::shared_ptr<Leaderboards::ILeaderboardsService> CreateLeaderboards(const BuildPlan& plan,
                                                                       const ServiceSet& services) {
  // The cache lives in one JSON file below the plan's StoragePath. Under another file name, what
  // earlier runs saved would no longer be found.
  const auto persistency =
      std::make_shared<FilePersistency>(plan.StoragePath / "platform_leaderboard_cache.json", JsonSerializer());
  return std::make_shared<Leaderboards::LeaderboardsService>(*services.Account, services.NetworkClient, persistency,
                                                             *services.Telemetry);
}

std::shared_ptr<Friends::IFriendsService> CreateFriends(const Friends::FriendsOptions& options,
                                                        const ServiceSet& services) {
  // Analytics may be null here, because SetupFriends checks only the plan and the deep links. The
  // account is dereferenced and may not be.
  return std::make_shared<Friends::FriendsService>(services.Analytics, services.NetworkClient, *services.Account,
                                                   services.DeepLink, options);
}

}  // namespace

void SetupLeaderboards(BuildContext& build) {
  if (!build.Plan.ShouldUseLeaderboards) return;
  ServiceSet& services = build.Facade.Services;
  services.Leaderboards = CreateLeaderboards(build.Plan, services);
  build.EnabledServices.push_back(PlatformService::Leaderboards);
}

void SetupFriends(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  // DeepLink is null when the plan leaves deep links out or their config is invalid; the friends
  // are then skipped without a message.
  if (!build.Plan.Friends || !services.DeepLink) return;
  services.Friends = CreateFriends(*build.Plan.Friends, services);
  build.EnabledServices.push_back(PlatformService::Friends);
}

void SetupClans(BuildContext& build) {
  if (!build.Plan.Clans) return;
  ServiceSet& services = build.Facade.Services;
  const auto center =
      std::make_shared<Clans::ClansCenter>(services.Threading, services.Identification, services.Logger);
  // Stored before Initialize, so the set already holds the clans while they start.
  services.Clans = center;
  // Analytics can be null at this point, since nothing but the plan's Clans entry is tested.
  center->Initialize(*build.Plan.Clans, services.Analytics, services.Identification, services.NetworkClient,
                     services.Account);
  build.EnabledServices.push_back(PlatformService::Clans);
}

}  // namespace Corvana::Platform
