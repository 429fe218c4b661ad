/*
 * Converts an entry without metadata to the untyped form, and prints entries with or without
 * metadata.
 */
#include "API/Leaderboards/Entity.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Corvana::Platform::Leaderboards {

// The metadata is {} and not null, so MetadataAs passes it to As<T>() instead of returning an
// empty T.
Entity<void>::operator Entity<Base::JsonValue>() const {
  return {.Id = Id, .Score = Score, .Rank = Rank, .Metadata = Base::JsonValue(Base::Json::object())};
}

std::string Entity<void>::ToString() const {
  return fmt::format("Entity {{ Id = {0}, Score = {1}, Rank = {2} }}", Id, Score, Rank);
}

std::string Entity<void>::ToString(const Base::JsonValue& metadata) const {
  return fmt::format("Entity {{ Id = {0}, Score = {1}, Rank = {2}, Metadata = {3} }}", Id, Score, Rank,
                     metadata.ToString());
}

}  // namespace Corvana::Platform::Leaderboards
