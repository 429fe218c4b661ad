#pragma once

#include <memory>
#include <string>

#include "API/Leaderboards/ILeaderboardsService.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "Runtime/Core/Account/AuthenticatedSignal.h"
#include "Runtime/Services/Leaderboards/TollaroApi.h"
#include "Runtime/Services/Leaderboards/TollaroCache.h"

namespace Corvana::Platform::Leaderboards {

/// Its handles send nothing until the player is authenticated, and keep what they fetch in the file.
class LeaderboardsService final : public ILeaderboardsService {
 public:
  /// Reads the cache file.
  LeaderboardsService(IPlatformAccountManagerInternal& accountManager, std::shared_ptr<IPlatformNetworking> networking,
                      std::shared_ptr<const IFilePersistency> persistency, IPlatformTelemetry& telemetry);

 protected:
  [[nodiscard]] std::shared_ptr<ILeaderboard<Base::JsonValue>> Handle(std::string leaderboardId,
                                                                      MetadataType type) override;

 private:
  const AuthenticatedSignal authenticated;
  const std::shared_ptr<ITollaroApi> api;
  const std::shared_ptr<ITollaroCache> cache;
};

}  // namespace Corvana::Platform::Leaderboards
