#pragma once

#include <string>

#include <fmt/core.h>

#include "base/DateTime.h"

namespace Utils {

namespace DateTimeExtensions {

inline const Base::DateTime UnixEpoch = Base::DateTime::FromUnixSeconds(0);

}  // namespace DateTimeExtensions

namespace DictionaryExtensions {

/// "{key: value, key: value}", in the map's own order. An absent value shows as null.
template <class Map>
[[nodiscard]] std::string ToPrettyString(const Map& map) {
  const auto text = [](const auto& value) -> std::string {
    if constexpr (requires { value.has_value(); }) {
      return value ? fmt::format("{}", *value) : "null";
    } else {
      return fmt::format("{}", value);
    }
  };
  std::string entries;
  for (const auto& [key, value] : map) {
    entries += fmt::format("{}{}: {}", entries.empty() ? "" : ", ", key, text(value));
  }
  return "{" + entries + "}";
}

}  // namespace DictionaryExtensions

}  // namespace Utils
