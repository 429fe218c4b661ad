#pragma once

#include <memory>
#include <string>

#include "API/Leaderboards/ILeaderboardsService.h"
#include "Runtime/Services/Leaderboards/TollaroApi.h"
#include "Runtime/Services/Leaderboards/TollaroCache.h"

namespace Corvana::Platform::Leaderboards {

/// What every handle on a leaderboard does, with the metadata as JSON of the handle's type: it asks the back end, turns
/// an answer without members into NotFound, and keeps every other answer in the cache.
class JsonLeaderboard final : public ILeaderboard<Base::JsonValue> {
 public:
  /// The client and the cache are the service's, shared by all its handles.
  struct Board {
    std::string LeaderboardId;
    MetadataType Type;
    std::shared_ptr<ITollaroApi> Api;
    std::shared_ptr<ITollaroCache> Cache;
  };

  explicit JsonLeaderboard(Board board) : board(std::move(board)) {}

  [[nodiscard]] Engine::Task<Result<JsonEntity>> FetchEntity(std::string entityId) override;
  [[nodiscard]] bool TryGetCachedEntity(const std::string& entityId, JsonEntity& entity) const override;
  [[nodiscard]] Engine::Task<Result<Entities>> FetchEntities(std::vector<std::string> entityIds) override;
  [[nodiscard]] bool TryGetCachedEntities(const std::vector<std::string>& entityIds,
                                          std::optional<Entities>& entities) const override;
  [[nodiscard]] Engine::Task<Result<Entities>> FetchEntitiesAroundEntity(std::string entityId,
                                                                         std::int32_t pageSize) override;
  [[nodiscard]] bool TryGetCachedEntitiesAroundEntity(const std::string& entityId, std::optional<Entities>& entities,
                                                      std::int32_t pageSize) const override;
  [[nodiscard]] Engine::Task<Result<Entities>> FetchTopEntities(std::int32_t pageSize) override;
  [[nodiscard]] bool TryGetCachedTopEntities(std::optional<Entities>& entities, std::int32_t pageSize) const override;

 private:
  const Board board;
};

}  // namespace Corvana::Platform::Leaderboards
