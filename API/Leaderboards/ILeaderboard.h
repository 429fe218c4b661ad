#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Core/Result.h"
#include "API/Leaderboards/Entity.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform::Leaderboards {

/// A handle on one leaderboard, whose entries are `Entity<T>`. Main thread only.
///
/// A fetch asks the back end, and keeps what it gets in the cache, also across runs. It fails with a
/// LeaderboardException, NotFound for an answer without entries, or with std::out_of_range for a page size outside 1
/// to 100. A lookup answers at once from what earlier fetches of the same query kept, and is true when it finds it.
template <class T = void>
class ILeaderboard {
 public:
  using Entities = std::vector<Entity<T>>;

  virtual ~ILeaderboard() = default;

  /// The first entry that the back end gives for the member.
  [[nodiscard]] virtual Engine::Task<Result<Entity<T>>> FetchEntity(std::string entityId) = 0;
  /// Finds the entry under the id that the back end gave it. On a miss the entry is empty.
  [[nodiscard]] virtual bool TryGetCachedEntity(const std::string& entityId, Entity<T>& entity) const = 0;

  [[nodiscard]] virtual Engine::Task<Result<Entities>> FetchEntities(std::vector<std::string> entityIds) = 0;
  /// Finds the entries only when the ids are those that the back end gave, in any order. On a miss the typed forms
  /// write an empty list and `ILeaderboard<>` writes none.
  [[nodiscard]] virtual bool TryGetCachedEntities(const std::vector<std::string>& entityIds,
                                                  std::optional<Entities>& entities) const = 0;

  /// A page of the entries around the member's.
  [[nodiscard]] virtual Engine::Task<Result<Entities>> FetchEntitiesAroundEntity(std::string entityId,
                                                                                 std::int32_t pageSize) = 0;
  /// On a miss the typed forms write an empty list and `ILeaderboard<>` writes none.
  [[nodiscard]] virtual bool TryGetCachedEntitiesAroundEntity(const std::string& entityId,
                                                              std::optional<Entities>& entities,
                                                              std::int32_t pageSize) const = 0;

  /// The first page of the ranking.
  [[nodiscard]] virtual Engine::Task<Result<Entities>> FetchTopEntities(std::int32_t pageSize) = 0;
  /// On a miss every form writes an empty list.
  [[nodiscard]] virtual bool TryGetCachedTopEntities(std::optional<Entities>& entities,
                                                     std::int32_t pageSize) const = 0;
};

}  // namespace Corvana::Platform::Leaderboards
