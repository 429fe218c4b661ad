#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Text.h"

// An enumeration whose names show in texts lists them once, beside its definition:
//
//   constexpr auto NamesOf(Suit) { return Base::EnumNames<Suit>({{Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}}); }
namespace Base {

template <class Enum>
struct EnumEntry {
  Enum Value;
  std::string_view Name;
};

template <class Enum, std::size_t Count>
constexpr auto EnumNames(const EnumEntry<Enum> (&entries)[Count]) {
  return std::to_array(entries);
}

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); };

template <NamedEnum Enum>
[[nodiscard]] constexpr bool IsDefined(Enum value) {
  for (const auto& entry : NamesOf(value)) {
    if (entry.Value == value) return true;
  }
  return false;
}

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
[[nodiscard]] std::string EnumName(Enum value) {
  for (const auto& entry : NamesOf(value)) {
    if (entry.Value == value) return std::string(entry.Name);
  }
  return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

/// The value of that name, in any letter case.
template <NamedEnum Enum>
[[nodiscard]] std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& entry : NamesOf(Enum{})) {
    if (EqualsIgnoringCase(entry.Name, name)) return entry.Value;
  }
  return std::nullopt;
}

}  // namespace Base
