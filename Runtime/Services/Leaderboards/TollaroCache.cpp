#include "Runtime/Services/Leaderboards/TollaroCache.h"

#include <algorithm>
#include <chrono>
#include <ranges>

#include <fmt/format.h>

#include "Runtime/Core/Utilities/Utf8.h"
#include "base/Console.h"
#include "engine/host/Host.h"

namespace Corvana::Platform::Leaderboards {
namespace {

constexpr std::string_view MemberScoreAndRank = "MemberScoreAndRank";
constexpr std::string_view MultipleMembersScoreAndRank = "MultipleMembersScoreAndRank";
constexpr std::string_view MembersAroundMember = "MembersAroundMember";
constexpr std::string_view TopNMembers = "TopNMembers";

constexpr Base::TimeSpan Lifetime = std::chrono::hours(12);

std::vector<std::string> IdsOf(const std::vector<JsonEntity>& entities) {
  std::vector<std::string> ids;
  ids.reserve(entities.size());
  for (const JsonEntity& entity : entities) ids.push_back(entity.Id);
  return ids;
}

}  // namespace

void ITollaroCache::CacheMemberScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                            const JsonEntity& entity) {
  AddCacheEntry(GetKey(MemberScoreAndRank, leaderboardId, typeName, {}, {entity.Id}), {entity});
}

void ITollaroCache::CacheMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                                     const std::vector<JsonEntity>& entities) {
  AddCacheEntry(GetKey(MultipleMembersScoreAndRank, leaderboardId, typeName, {}, IdsOf(entities)), entities);
}

void ITollaroCache::CacheMembersAroundMember(std::string_view leaderboardId, std::string_view typeName,
                                             const std::string& entityId, std::int32_t pageSize,
                                             const std::vector<JsonEntity>& entities) {
  AddCacheEntry(GetKey(MembersAroundMember, leaderboardId, typeName, {entityId, std::to_string(pageSize)}, {}),
                entities);
}

void ITollaroCache::CacheTopNMembers(std::string_view leaderboardId, std::string_view typeName, std::int32_t pageSize,
                                     const std::vector<JsonEntity>& entities) {
  AddCacheEntry(GetKey(TopNMembers, leaderboardId, typeName, {std::to_string(pageSize)}, {}), entities);
}

bool ITollaroCache::TryGetMemberScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                             const std::string& entityId, JsonEntity& entity) const {
  std::vector<JsonEntity> entities;
  const bool isHit = TryGetCacheEntry(GetKey(MemberScoreAndRank, leaderboardId, typeName, {}, {entityId}), entities) &&
                     !entities.empty();
  entity = isHit ? entities.front() : JsonEntity();
  return isHit;
}

bool ITollaroCache::TryGetMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                                      const std::vector<std::string>& entityIds,
                                                      std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(GetKey(MultipleMembersScoreAndRank, leaderboardId, typeName, {}, entityIds), entities);
}

bool ITollaroCache::TryGetMembersAroundMember(std::string_view leaderboardId, std::string_view typeName,
                                              const std::string& entityId, std::int32_t pageSize,
                                              std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(
      GetKey(MembersAroundMember, leaderboardId, typeName, {entityId, std::to_string(pageSize)}, {}), entities);
}

bool ITollaroCache::TryGetCacheTopNMembers(std::string_view leaderboardId, std::string_view typeName,
                                           std::int32_t pageSize, std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(GetKey(TopNMembers, leaderboardId, typeName, {std::to_string(pageSize)}, {}), entities);
}

std::int32_t ITollaroCache::GetKey(std::string_view operation, std::string_view leaderboardId,
                                   std::string_view typeName, std::vector<std::string> extraTexts,
                                   std::vector<std::string> idTexts) {
  std::ranges::sort(extraTexts);
  std::ranges::sort(idTexts);
  std::vector<std::string_view> texts{operation, leaderboardId, typeName};
  texts.insert(texts.end(), extraTexts.begin(), extraTexts.end());
  texts.insert(texts.end(), idTexts.begin(), idTexts.end());
  return Hash(fmt::to_string(fmt::join(texts, "_")));
}

std::int32_t ITollaroCache::Hash(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  const std::u16string_view hashed = std::u16string_view(units).substr(0, units.find(u'\0'));
  // Two interleaved sums over the even and the odd units; the arithmetic wraps.
  std::uint32_t even = 5381;
  std::uint32_t odd = 5381;
  for (std::size_t index = 0; index < hashed.size(); ++index) {
    std::uint32_t& sum = index % 2 == 0 ? even : odd;
    sum = (sum * 33) ^ hashed[index];
  }
  return static_cast<std::int32_t>(even + odd * 1566083941U);
}

TollaroCache::TollaroCache(std::shared_ptr<const IFilePersistency> file, IPlatformTelemetry& telemetry)
    : cache(file->Read<Map>().value_or(Map())), file(std::move(file)) {
  IPlatformMetrics& metrics = telemetry.Metrics();
  validCacheHitsCounter = metrics.CreateCounter("corvana.platform.sdk.leaderboards.cache_hits_valid",
                                                "Leaderboards SDK valid cache hits", "");
  expiredCacheHitsCounter = metrics.CreateCounter("corvana.platform.sdk.leaderboards.cache_hits_expired",
                                                  "Leaderboards SDK expired cache hits", "");

  const Base::DateTime oldest = Engine::Host::Current().UtcNow() - Lifetime;
  std::erase_if(cache, [&](const Map::value_type& entry) {
    const bool isExpired = entry.second.WriteTime < oldest;
    (isExpired ? expiredCacheHitsCounter : validCacheHitsCounter)->Add(1);
    return isExpired;
  });
  try {
    Save();
  } catch (const std::exception& error) {
    Base::Console::Warning("[Leaderboards] {}", error.what());
  }
}

void TollaroCache::AddCacheEntry(std::int32_t key, std::vector<JsonEntity> entities) {
  cache.insert_or_assign(
      key, TollaroCacheData{.WriteTime = Engine::Host::Current().UtcNow(), .Entities = std::move(entities)});
  Save();
}

bool TollaroCache::TryGetCacheEntry(std::int32_t key, std::vector<JsonEntity>& entities) const {
  const auto found = cache.find(key);
  entities = found == cache.end() ? std::vector<JsonEntity>() : found->second.Entities;
  return found != cache.end();
}

}  // namespace Corvana::Platform::Leaderboards
