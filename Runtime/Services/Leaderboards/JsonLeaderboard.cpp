/*
 * Fetches leaderboard entries from the back end and answers lookups from the cache without a
 * request. Each public method checks for the main thread at the call itself, then hands over to a
 * free coroutine or to the cache. The fetches send their answers through MembersOf and cache only
 * what succeeds, under the leaderboard's id and the metadata type's name, the same keys that the
 * lookups use. A lookup therefore finds what an earlier fetch with matching arguments left there,
 * for as long as the cache keeps it.
 */
#include "Runtime/Services/Leaderboards/JsonLeaderboard.h"

#include <stdexcept>

#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Leaderboards {
namespace {

using Board = JsonLeaderboard::Board;
using Entities = std::vector<JsonEntity>;

/// The members of a successful answer; one without any is NotFound.
Result<Entities> MembersOf(const Result<TollaroResponse>& answer) {
  if (!answer.IsSuccessful()) return Result<Entities>::Error(answer.Exception());
  const auto& members = answer.Value().Members;
  // An absent list and an empty one are treated alike, so a successful result holds at least one
  // member, which FetchMember relies on.
  if (!members || members->empty()) return Result<Entities>::Error(LeaderboardException::NotFound());
  return Result<Entities>::Success(*members);
}

// Both ends are included: 1 and 100 pass, 0 and 101 are refused.
bool IsPageSizeValid(std::int32_t pageSize) { return pageSize >= 1 && pageSize <= 100; }

Result<Entities> PageSizeRefusal() {
  return Result<Entities>::Error(std::out_of_range("page size must be between 1 and 100"));
}

// The board is taken by value, here and in the other fetches, so its client and cache stay alive
// even if the handle goes away during the wait.
Engine::Task<Result<JsonEntity>> FetchMember(Board board, std::string entityId) {
  const Result<Entities> members =
      MembersOf(co_await board.Api->GetMemberScoreAndRank(board.LeaderboardId, entityId, board.Type));
  if (!members.IsSuccessful()) co_return Result<JsonEntity>::Error(members.Exception());
  // MembersOf has ruled out an empty list, so front exists. Further members in the answer are
  // neither cached nor returned.
  const JsonEntity& first = members.Value().front();
  board.Cache->CacheMemberScoreAndRank(board.LeaderboardId, board.Type.Name, first);
  co_return Result<JsonEntity>::Success(first);
}

Engine::Task<Result<Entities>> FetchMembers(Board board, std::vector<std::string> entityIds) {
  Result<Entities> members =
      MembersOf(co_await board.Api->GetMultipleMembersScoreAndRank(board.LeaderboardId, entityIds, board.Type));
  // A failure writes nothing, so it leaves what an earlier fetch cached in place.
  if (members.IsSuccessful()) {
    board.Cache->CacheMultipleMembersScoreAndRank(board.LeaderboardId, board.Type.Name, members.Value());
  }
  co_return members;
}

Engine::Task<Result<Entities>> FetchAround(Board board, std::string entityId, std::int32_t pageSize) {
  // Refused before anything is sent or cached; the caller gets the error through the task, not as
  // an exception from the call.
  if (!IsPageSizeValid(pageSize)) co_return PageSizeRefusal();
  Result<Entities> members =
      MembersOf(co_await board.Api->GetMembersAroundMember(board.LeaderboardId, entityId, pageSize, board.Type));
  if (members.IsSuccessful()) {
    // The entity id and the page size go along with the list, because the same leaderboard has a
    // different answer for each pair.
    board.Cache->CacheMembersAroundMember(board.LeaderboardId, board.Type.Name, entityId, pageSize, members.Value());
  }
  co_return members;
}

Engine::Task<Result<Entities>> FetchTop(Board board, std::int32_t pageSize) {
  if (!IsPageSizeValid(pageSize)) co_return PageSizeRefusal();
  Result<Entities> members = MembersOf(co_await board.Api->GetTopNMembers(board.LeaderboardId, pageSize, board.Type));
  if (members.IsSuccessful()) {
    // A top list is kept with the size that was asked for, not with the number of members
    // received: a request for 50 that brings 20 is cached as 50.
    board.Cache->CacheTopNMembers(board.LeaderboardId, board.Type.Name, pageSize, members.Value());
  }
  co_return members;
}

/// Hands out the list that a lookup found, or the empty one of a miss.
bool Found(bool isHit, Entities found, std::optional<Entities>& entities) {
  // Assigned on a miss as well, so the optional holds a value after every lookup. Callers must go
  // by the returned bool, not by has_value.
  entities = std::move(found);
  return isHit;
}

}  // namespace

// Not a coroutine itself, so the thread check runs at once in the caller's context; this holds for
// the other fetches too.
Engine::Task<Result<JsonEntity>> JsonLeaderboard::FetchEntity(std::string entityId) {
  Engine::RequireMainThread();
  return FetchMember(board, std::move(entityId));
}

bool JsonLeaderboard::TryGetCachedEntity(const std::string& entityId, JsonEntity& entity) const {
  Engine::RequireMainThread();
  return board.Cache->TryGetMemberScoreAndRank(board.LeaderboardId, board.Type.Name, entityId, entity);
}

Engine::Task<Result<Entities>> JsonLeaderboard::FetchEntities(std::vector<std::string> entityIds) {
  Engine::RequireMainThread();
  return FetchMembers(board, std::move(entityIds));
}

bool JsonLeaderboard::TryGetCachedEntities(const std::vector<std::string>& entityIds,
                                           std::optional<Entities>& entities) const {
  Engine::RequireMainThread();
  Entities found;
  const bool isHit =
      board.Cache->TryGetMultipleMembersScoreAndRank(board.LeaderboardId, board.Type.Name, entityIds, found);
  return Found(isHit, std::move(found), entities);
}

Engine::Task<Result<Entities>> JsonLeaderboard::FetchEntitiesAroundEntity(std::string entityId, std::int32_t pageSize) {
  Engine::RequireMainThread();
  return FetchAround(board, std::move(entityId), pageSize);
}

bool JsonLeaderboard::TryGetCachedEntitiesAroundEntity(const std::string& entityId, std::optional<Entities>& entities,
                                                       std::int32_t pageSize) const {
  // The page size is not checked here: a size outside the allowed range is never cached by
  // FetchAround.
  Engine::RequireMainThread();
  Entities found;
  const bool isHit =
      board.Cache->TryGetMembersAroundMember(board.LeaderboardId, board.Type.Name, entityId, pageSize, found);
  return Found(isHit, std::move(found), entities);
}

Engine::Task<Result<Entities>> JsonLeaderboard::FetchTopEntities(std::int32_t pageSize) {
  Engine::RequireMainThread();
  return FetchTop(board, pageSize);
}

bool JsonLeaderboard::TryGetCachedTopEntities(std::optional<Entities>& entities, std::int32_t pageSize) const {
  Engine::RequireMainThread();
  Entities found;
  // The size must match the one used for the fetch; it is passed to the cache as it is, and no
  // longer list is cut down here.
  const bool isHit = board.Cache->TryGetCacheTopNMembers(board.LeaderboardId, board.Type.Name, pageSize, found);
  return Found(isHit, std::move(found), entities);
}

}  // namespace Corvana::Platform::Leaderboards
