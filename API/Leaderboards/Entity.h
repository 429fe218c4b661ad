#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "base/JsonMapping.h"
#include "base/JsonValue.h"

namespace Corvana::Platform::Leaderboards {

/// One member's entry in a leaderboard. `Entity<>` carries no metadata; `Entity<T>` carries the app's data of type T,
/// which base/JsonMapping.h maps. The untyped form, in which the cache keeps every entry, is `Entity<Base::JsonValue>`.
template <class T = void>
struct Entity;

template <>
struct Entity<void> {
  /// The member's public id.
  std::string Id;
  std::int64_t Score = 0;
  std::int32_t Rank = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"publicID", &Entity::Id}, Base::Key{"score", &Entity::Score},
                                            Base::Key{"rank", &Entity::Rank}};

  /// With an empty JSON object as metadata.
  operator Entity<Base::JsonValue>() const;  // The forms convert implicitly.

  [[nodiscard]] std::string ToString() const;
  /// The same, with the metadata.
  [[nodiscard]] std::string ToString(const Base::JsonValue& metadata) const;

  bool operator==(const Entity&) const = default;
};

/// The app's metadata type T of the JSON value: T's empty value for null, else what the value reads as. Throws
/// Base::JsonError when it is not a T.
template <class T>
[[nodiscard]] T MetadataAs(const Base::JsonValue& metadata) {
  if constexpr (std::same_as<T, Base::JsonValue>) {
    return metadata;
  } else {
    return metadata == Base::JsonValue() ? T{} : metadata.As<T>();
  }
}

template <class T>
struct Entity {
  std::string Id{};
  std::int64_t Score = 0;
  std::int32_t Rank = 0;
  T Metadata{};

  static constexpr auto Fields = std::tuple{Base::Key{"publicID", &Entity::Id}, Base::Key{"score", &Entity::Score},
                                            Base::Key{"rank", &Entity::Rank}, Base::Key{"metadata", &Entity::Metadata}};

  /// Without the metadata.
  operator Entity<>() const { return {.Id = Id, .Score = Score, .Rank = Rank}; }

  /// From the untyped form to a typed one. Throws Base::JsonError when the metadata is not a U.
  template <class U>
    requires std::same_as<T, Base::JsonValue> && (!std::same_as<U, void>) && (!std::same_as<U, T>)
  operator Entity<U>() const {
    return {.Id = Id, .Score = Score, .Rank = Rank, .Metadata = MetadataAs<U>(Metadata)};
  }

  [[nodiscard]] std::string ToString() const {
    return Entity<>{.Id = Id, .Score = Score, .Rank = Rank}.ToString(Base::JsonValue(Metadata));
  }

  /// Entries are ordered by their ids alone, byte by byte: "B" before "a". Equal ids are equivalent whatever the rest.
  std::weak_ordering operator<=>(const Entity& other) const { return Id <=> other.Id; }
  bool operator==(const Entity& other) const
    requires std::equality_comparable<T>
  = default;
};

/// The name under which a metadata type's entries are cached. The cache file keeps it, so a type declares it rather
/// than take the compiler's:
///
///   struct Badge {
///     static constexpr std::string_view TypeName = "Badge";
///   };
///
/// A type that can't hold the member specialises this template instead.
template <class T>
struct MetadataTypeName {
  static constexpr std::string_view Value = T::TypeName;
};

/// That of the untyped form.
template <>
struct MetadataTypeName<Base::JsonValue> {
  static constexpr std::string_view Value = "Object";
};

}  // namespace Corvana::Platform::Leaderboards
