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
  AddCacheEntry(KeyOf(MemberScoreAndRank, leaderboardId, typeName, {}, {entity.Id}), {entity});
}

void ITollaroCache::CacheMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                                     const std::vector<JsonEntity>& entities) {
  AddCacheEntry(KeyOf(MultipleMembersScoreAndRank, leaderboardId, typeName, {}, IdsOf(entities)), entities);
}

void ITollaroCache::CacheMembersAroundMember(std::string_view leaderboardId, std::string_view typeName,
                                             const std::string& entityId, std::int32_t pageSize,
                                             const std::vector<JsonEntity>& entities) {
  AddCacheEntry(KeyOf(MembersAroundMember, leaderboardId, typeName, {entityId, std::to_string(pageSize)}, {}),
                entities);
}

void ITollaroCache::CacheTopNMembers(std::string_view leaderboardId, std::string_view typeName, std::int32_t pageSize,
                                     const std::vector<JsonEntity>& entities) {
  AddCacheEntry(KeyOf(TopNMembers, leaderboardId, typeName, {std::to_string(pageSize)}, {}), entities);
}

bool ITollaroCache::TryGetMemberScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                             const std::string& entityId, JsonEntity& entity) const {
  std::vector<JsonEntity> entities;
  const bool isHit = TryGetCacheEntry(KeyOf(MemberScoreAndRank, leaderboardId, typeName, {}, {entityId}), entities) &&
                     !entities.empty();
  entity = isHit ? entities.front() : JsonEntity();
  return isHit;
}

bool ITollaroCache::TryGetMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                                      const std::vector<std::string>& entityIds,
                                                      std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(KeyOf(MultipleMembersScoreAndRank, leaderboardId, typeName, {}, entityIds), entities);
}

bool ITollaroCache::TryGetMembersAroundMember(std::string_view leaderboardId, std::string_view typeName,
                                              const std::string& entityId, std::int32_t pageSize,
                                              std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(KeyOf(MembersAroundMember, leaderboardId, typeName, {entityId, std::to_string(pageSize)}, {}),
                          entities);
}

bool ITollaroCache::TryGetCacheTopNMembers(std::string_view leaderboardId, std::string_view typeName,
                                           std::int32_t pageSize, std::vector<JsonEntity>& entities) const {
  return TryGetCacheEntry(KeyOf(TopNMembers, leaderboardId, typeName, {std::to_string(pageSize)}, {}), entities);
}

TollaroCacheKey ITollaroCache::KeyOf(std::string_view operation, std::string_view leaderboardId,
                                     std::string_view typeName, std::vector<std::string> extraTexts,
                                     std::vector<std::string> idTexts) {
  // The ids are a set, but each other text has its role, which the hash does not keep.
  std::ranges::sort(idTexts);
  TollaroCacheKey key{.Texts = {std::string(operation), std::string(leaderboardId), std::string(typeName)}};
  std::vector<std::string> hashed = key.Texts;
  key.Texts.insert(key.Texts.end(), extraTexts.begin(), extraTexts.end());
  std::ranges::sort(extraTexts);
  hashed.insert(hashed.end(), extraTexts.begin(), extraTexts.end());
  for (std::vector<std::string>* texts : {&key.Texts, &hashed})
    texts->insert(texts->end(), idTexts.begin(), idTexts.end());
  key.Hash = Hash(fmt::to_string(fmt::join(hashed, "_")));
  return key;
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
    : cache(file->Read<Map>().Value.value_or(Map())), file(std::move(file)) {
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

void TollaroCache::AddCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity> entities) {
  TollaroCacheData entry{
      .WriteTime = Engine::Host::Current().UtcNow(), .Entities = std::move(entities), .Query = key.Texts};
  // The file nests each entry deeper than the answer did: one that it could not read back would cost every later
  // start the whole cache.
  try {
    Base::CheckReadsBack(Base::ToJsonText(Map{{key.Hash, entry}}));
  } catch (const Base::JsonError& error) {
    return Base::Console::Warning("[Leaderboards] A page is not cached: {}", error.what());
  }
  cache.insert_or_assign(key.Hash, std::move(entry));
  Save();
}

bool TollaroCache::TryGetCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity>& entities) const {
  const auto found = cache.find(key.Hash);
  const bool isHit = found != cache.end() && found->second.Query == key.Texts;
  entities = isHit ? found->second.Entities : std::vector<JsonEntity>();
  return isHit;
}

}  // namespace Corvana::Platform::Leaderboards
