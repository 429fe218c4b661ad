#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "API/Leaderboards/ILeaderboard.h"
#include "API/Leaderboards/LeaderboardException.h"

namespace Corvana::Platform::Leaderboards {

/// What the service knows of a handle's metadata type: the name in the cache's keys, and how the metadata of an answer
/// becomes the type's.
struct MetadataType {
  std::string_view Name{};
  /// The JSON of the value that the metadata reads as. Throws Base::JsonError when it reads as none.
  Base::JsonValue (*Normalize)(const Base::JsonValue& metadata) = nullptr;

  template <class T>
  [[nodiscard]] static MetadataType Of() {
    return {MetadataTypeName<T>::Value,
            [](const Base::JsonValue& metadata) { return Base::JsonValue(MetadataAs<T>(metadata)); }};
  }
};

namespace Detail {

template <class T>
Engine::Task<T> Ready(T value) {
  co_return value;
}

template <class U>
Engine::Task<Result<Entity<U>>> ConvertedEntity(Engine::Task<Result<Entity<Base::JsonValue>>> fetch) {
  const Result<Entity<Base::JsonValue>> result = co_await fetch;
  if (!result.IsSuccessful()) co_return Result<Entity<U>>::Error(result.Exception());
  co_return Result<Entity<U>>::Success(result.Value());
}

template <class U>
std::vector<Entity<U>> Converted(const std::vector<Entity<Base::JsonValue>>& entities) {
  return std::vector<Entity<U>>(entities.begin(), entities.end());
}

template <class U>
Engine::Task<Result<std::vector<Entity<U>>>> ConvertedEntities(
    Engine::Task<Result<std::vector<Entity<Base::JsonValue>>>> fetch) {
  const Result<std::vector<Entity<Base::JsonValue>>> result = co_await fetch;
  if (!result.IsSuccessful()) co_return Result<std::vector<Entity<U>>>::Error(result.Exception());
  co_return Result<std::vector<Entity<U>>>::Success(Converted<U>(result.Value()));
}

/// The entries of a handle whose metadata is JSON, as `Entity<U>`. A cached entry that does not convert is a miss.
template <class U>
class ConvertedLeaderboard : public ILeaderboard<U> {
 public:
  using typename ILeaderboard<U>::Entities;
  using JsonEntities = std::vector<Entity<Base::JsonValue>>;

  explicit ConvertedLeaderboard(std::shared_ptr<ILeaderboard<Base::JsonValue>> source) : source(std::move(source)) {}

  [[nodiscard]] Engine::Task<Result<Entity<U>>> FetchEntity(std::string entityId) override {
    return ConvertedEntity<U>(source->FetchEntity(std::move(entityId)));
  }
  [[nodiscard]] bool TryGetCachedEntity(const std::string& entityId, Entity<U>& entity) const override {
    Entity<Base::JsonValue> found;
    entity = {};
    if (!source->TryGetCachedEntity(entityId, found)) return false;
    try {
      entity = found;
      return true;
    } catch (const Base::JsonError&) {
      return false;
    }
  }

  [[nodiscard]] Engine::Task<Result<Entities>> FetchEntities(std::vector<std::string> entityIds) override {
    return ConvertedEntities<U>(source->FetchEntities(std::move(entityIds)));
  }
  [[nodiscard]] bool TryGetCachedEntities(const std::vector<std::string>& entityIds,
                                          std::optional<Entities>& entities) const override {
    std::optional<JsonEntities> found;
    return Take(source->TryGetCachedEntities(entityIds, found), found, entities, std::nullopt);
  }

  [[nodiscard]] Engine::Task<Result<Entities>> FetchEntitiesAroundEntity(std::string entityId,
                                                                         std::int32_t pageSize) override {
    return ConvertedEntities<U>(source->FetchEntitiesAroundEntity(std::move(entityId), pageSize));
  }
  [[nodiscard]] bool TryGetCachedEntitiesAroundEntity(const std::string& entityId, std::optional<Entities>& entities,
                                                      std::int32_t pageSize) const override {
    std::optional<JsonEntities> found;
    return Take(source->TryGetCachedEntitiesAroundEntity(entityId, found, pageSize), found, entities, std::nullopt);
  }

  [[nodiscard]] Engine::Task<Result<Entities>> FetchTopEntities(std::int32_t pageSize) override {
    return ConvertedEntities<U>(source->FetchTopEntities(pageSize));
  }
  [[nodiscard]] bool TryGetCachedTopEntities(std::optional<Entities>& entities, std::int32_t pageSize) const override {
    std::optional<JsonEntities> found;
    return Take(source->TryGetCachedTopEntities(found, pageSize), found, entities, Entities());
  }

 private:
  /// On a miss, `ILeaderboard<>` writes what it is told to and the typed forms an empty list.
  static bool Take(bool isHit, const std::optional<JsonEntities>& found, std::optional<Entities>& entities,
                   std::optional<Entities> untypedMiss) {
    if (isHit && found) {
      try {
        entities = Converted<U>(*found);
        return true;
      } catch (const Base::JsonError&) {  // NOLINT(bugprone-empty-catch): entries that don't convert are a miss.
      }
    }
    entities = std::is_void_v<U> ? std::move(untypedMiss) : Entities();
    return false;
  }

  const std::shared_ptr<ILeaderboard<Base::JsonValue>> source;
};

}  // namespace Detail

/// The handle that the service gives out: `ILeaderboard<T>`, and also `ILeaderboard<>` on the same entries.
template <class T>
class Leaderboard final : public Detail::ConvertedLeaderboard<T>, public Detail::ConvertedLeaderboard<void> {
 public:
  static_assert(!std::is_void_v<T>);

  explicit Leaderboard(const std::shared_ptr<ILeaderboard<Base::JsonValue>>& source)
      : Detail::ConvertedLeaderboard<T>(source), Detail::ConvertedLeaderboard<void>(source) {}
};

/// Hands out leaderboard handles. Main thread only.
class ILeaderboardsService {
 public:
  virtual ~ILeaderboardsService() = default;

  /// A handle whose entries carry no metadata. It is ready at once: the id is not checked, and nothing is asked until
  /// the handle fetches. Every call makes a new handle; handles on one id share what they fetch.
  [[nodiscard]] Engine::Task<std::shared_ptr<ILeaderboard<>>> Fetch(std::string leaderboardId) {
    return Detail::Ready<std::shared_ptr<ILeaderboard<>>>(Make<Base::JsonValue>(std::move(leaderboardId)));
  }

  /// The same with metadata of type T, which base/JsonMapping.h maps and MetadataTypeName names. Handles of different
  /// types don't see each other's cached entries.
  template <class T>
  [[nodiscard]] Engine::Task<std::shared_ptr<ILeaderboard<T>>> Fetch(std::string leaderboardId) {
    return Detail::Ready<std::shared_ptr<ILeaderboard<T>>>(Make<T>(std::move(leaderboardId)));
  }

 protected:
  /// The handle on the entries with their metadata as JSON, read as the type's and cached under its name.
  [[nodiscard]] virtual std::shared_ptr<ILeaderboard<Base::JsonValue>> Handle(std::string leaderboardId,
                                                                              MetadataType type) = 0;

 private:
  template <class T>
  [[nodiscard]] std::shared_ptr<Leaderboard<T>> Make(std::string leaderboardId) {
    return std::make_shared<Leaderboard<T>>(Handle(std::move(leaderboardId), MetadataType::Of<T>()));
  }
};

}  // namespace Corvana::Platform::Leaderboards
