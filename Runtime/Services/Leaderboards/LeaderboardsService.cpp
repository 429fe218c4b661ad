#include "Runtime/Services/Leaderboards/LeaderboardsService.h"

#include "Runtime/Services/Leaderboards/JsonLeaderboard.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Leaderboards {

LeaderboardsService::LeaderboardsService(IPlatformAccountManagerInternal& accountManager,
                                         std::shared_ptr<IPlatformNetworking> networking,
                                         std::shared_ptr<const IFilePersistency> persistency,
                                         IPlatformTelemetry& telemetry)
    : authenticated(accountManager),
      api(std::make_shared<TollaroApi>(std::move(networking), authenticated.Authenticated())),
      cache(std::make_shared<TollaroCache>(std::move(persistency), telemetry)) {}

std::shared_ptr<ILeaderboard<Base::JsonValue>> LeaderboardsService::Handle(std::string leaderboardId,
                                                                           MetadataType type) {
  Engine::RequireMainThread();
  return std::make_shared<JsonLeaderboard>(
      JsonLeaderboard::Board{.LeaderboardId = std::move(leaderboardId), .Type = type, .Api = api, .Cache = cache});
}

}  // namespace Corvana::Platform::Leaderboards
