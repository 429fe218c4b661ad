#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "API/Leaderboards/Entity.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "Runtime/Core/Persistency/IFilePersistency.h"
#include "base/DateTime.h"

namespace Corvana::Platform::Leaderboards {

using JsonEntity = Entity<Base::JsonValue>;

/// The entries that one query returned, and when.
struct TollaroCacheData {
  /// In UTC.
  Base::DateTime WriteTime;
  std::vector<JsonEntity> Entities;
  /// The texts of that query in their roles, since another one may hash alike. Empty in an entry that older versions
  /// wrote, which kept them under "Query" sorted, as the hash takes them.
  std::vector<std::string> Query;

  static constexpr auto Fields =
      std::tuple{Base::Key{"WriteTime", &TollaroCacheData::WriteTime},
                 Base::Key{"Entities", &TollaroCacheData::Entities}, Base::Key{"QueryTexts", &TollaroCacheData::Query}};
};

/// A query's texts, and their hash, under which the cache file keeps its entry.
struct TollaroCacheKey {
  std::vector<std::string> Texts;
  std::int32_t Hash = 0;
};

/// What earlier fetches returned, by a key of their query: its operation, leaderboard, metadata type's name, its other
/// texts and the ids of what it asked for or got. Queries whose keys hash alike share a place in the file: the later
/// store replaces the earlier, and a lookup finds only what its own query stored.
class ITollaroCache {
 public:
  virtual ~ITollaroCache() = default;

  /// Under the id that the entry has.
  void CacheMemberScoreAndRank(std::string_view leaderboardId, std::string_view typeName, const JsonEntity& entity);
  /// Under the ids that the entries have.
  void CacheMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                        const std::vector<JsonEntity>& entities);
  void CacheMembersAroundMember(std::string_view leaderboardId, std::string_view typeName, const std::string& entityId,
                                std::int32_t pageSize, const std::vector<JsonEntity>& entities);
  void CacheTopNMembers(std::string_view leaderboardId, std::string_view typeName, std::int32_t pageSize,
                        const std::vector<JsonEntity>& entities);

  // On a miss, the entity or the list is empty.
  [[nodiscard]] bool TryGetMemberScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                              const std::string& entityId, JsonEntity& entity) const;
  /// Finds only what was stored under the same ids, in any order.
  [[nodiscard]] bool TryGetMultipleMembersScoreAndRank(std::string_view leaderboardId, std::string_view typeName,
                                                       const std::vector<std::string>& entityIds,
                                                       std::vector<JsonEntity>& entities) const;
  [[nodiscard]] bool TryGetMembersAroundMember(std::string_view leaderboardId, std::string_view typeName,
                                               const std::string& entityId, std::int32_t pageSize,
                                               std::vector<JsonEntity>& entities) const;
  [[nodiscard]] bool TryGetCacheTopNMembers(std::string_view leaderboardId, std::string_view typeName,
                                            std::int32_t pageSize, std::vector<JsonEntity>& entities) const;

  /// The key of a query: its texts in their roles but the ids, which are in byte order, and the hash of them joined
  /// with "_" once the other texts too are in byte order.
  [[nodiscard]] static TollaroCacheKey KeyOf(std::string_view operation, std::string_view leaderboardId,
                                             std::string_view typeName, std::vector<std::string> extraTexts,
                                             std::vector<std::string> idTexts);
  /// The hash of that key, which the cache file keeps.
  [[nodiscard]] static std::int32_t GetKey(std::string_view operation, std::string_view leaderboardId,
                                           std::string_view typeName, std::vector<std::string> extraTexts,
                                           std::vector<std::string> idTexts) {
    return KeyOf(operation, leaderboardId, typeName, std::move(extraTexts), std::move(idTexts)).Hash;
  }
  /// Of the text's UTF-16 units up to the first zero, the same in every run on every device.
  [[nodiscard]] static std::int32_t Hash(std::string_view text);

 protected:
  /// Replaces what the key's hash had.
  virtual void AddCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity> entities) = 0;
  /// Finds only an entry stored under the same texts.
  [[nodiscard]] virtual bool TryGetCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity>& entities) const = 0;
};

/// Kept whole in memory and in one file, which every store rewrites. Entries older than 12 hours are dropped when the
/// cache is made, and only then. Main thread only.
class TollaroCache final : public ITollaroCache {
 public:
  /// A file that does not decode counts as empty, and one that can't be read now too, but is left as it is and never
  /// written in this run. One that can't be written back stays until the next store.
  TollaroCache(std::shared_ptr<const IFilePersistency> file, IPlatformTelemetry& telemetry);

 protected:
  /// Throws std::system_error when the file can't be written, and keeps the entry all the same. An entry that the file
  /// could not read back (metadata nested too deep) is refused with a warning, and the earlier one stays.
  void AddCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity> entities) override;
  [[nodiscard]] bool TryGetCacheEntry(const TollaroCacheKey& key, std::vector<JsonEntity>& entities) const override;

 private:
  using Map = std::map<std::int32_t, TollaroCacheData>;

  /// Nothing while the file is left for a later start, which this run's entries are not worth.
  void Save() const {
    if (!file->IsLeftAlone()) file->Write(cache);
  }

  Map cache;
  const std::shared_ptr<const IFilePersistency> file;
  /// Counted at the start only.
  std::shared_ptr<ICounter> validCacheHitsCounter;
  std::shared_ptr<ICounter> expiredCacheHitsCounter;
};

}  // namespace Corvana::Platform::Leaderboards
