#pragma once

#include <string>

#include <fmt/core.h>

#include "base/DateTime.h"

namespace Utils {

namespace DateTimeExtensions {

inline const Base::DateTime UnixEpoch = Base::DateTime::FromUnixSeconds(0);

}  // namespace DateTimeExtensions

namespace DictionaryExtensions {

/// "{key: value, key: value}", in the map's own order.
template <class Map>
[[nodiscard]] std::string ToPrettyString(const Map& map) {
  std::string entries;
  for (const auto& [key, value] : map) entries += fmt::format("{}{}: {}", entries.empty() ? "" : ", ", key, value);
  return "{" + entries + "}";
}

}  // namespace DictionaryExtensions

}  // namespace Utils
