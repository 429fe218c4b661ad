#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// A member of an answer that the answer can't be used without. It is read as an optional is, and IsUsable turns away
/// an answer that lacks one, at any depth (IsComplete below), so a reading of the answer takes the value itself.
template <class T>
class Required {
 public:
  [[nodiscard]] bool IsPresent() const { return value.has_value(); }

  /// Throws std::logic_error for a member that did not come: only an answer that IsUsable turned away lacks one.
  [[nodiscard]] const T& operator*() const {
    if (!value) throw std::logic_error("An answer that lacks a member it requires was read.");
    return *value;
  }
  [[nodiscard]] const T* operator->() const { return &**this; }

 private:
  friend struct Base::JsonCodec<Required>;

  std::optional<T> value;
};

namespace Detail {

template <class T>
inline constexpr bool IsRequired = false;
template <class T>
inline constexpr bool IsRequired<Required<T>> = true;
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
concept Record = requires { T::Fields; };

}  // namespace Detail

/// Whether a value of the type must be looked at before it is used: it is, or holds at any depth, a Required member, or
/// it is a record with an IsComplete of its own.
template <class T>
[[nodiscard]] consteval bool HasRequirements() {
  if constexpr (Detail::IsRequired<T>) {
    return true;
  } else if constexpr (Detail::IsOptional<T> || Detail::IsList<T>) {
    return HasRequirements<typename T::value_type>();
  } else if constexpr (Detail::Record<T>) {
    if constexpr (requires(const T& record) { record.IsComplete(); }) return true;
    return std::apply(
        [](const auto&... field) {
          return (HasRequirements<std::remove_cvref_t<decltype(std::declval<T>().*field.Member)>>() || ...);
        },
        T::Fields);
  } else {
    return false;
  }
}

/// Every Required member came, in the value and in each record, list and optional that it holds, and each record's
/// own IsComplete, which only a record with checks beyond that has, agrees. So a record never lists its Required
/// members again.
template <class T>
[[nodiscard]] bool IsComplete(const T& value) {
  if constexpr (!HasRequirements<T>()) {
    return true;
  } else if constexpr (Detail::IsRequired<T>) {
    return value.IsPresent() && IsComplete(*value);
  } else if constexpr (Detail::IsOptional<T>) {
    return !value || IsComplete(*value);
  } else if constexpr (Detail::IsList<T>) {
    return std::ranges::all_of(value, [](const auto& element) { return IsComplete(element); });
  } else {
    const bool membersAreComplete =
        std::apply([&value](const auto&... field) { return (IsComplete(value.*field.Member) && ...); }, T::Fields);
    if constexpr (requires { value.IsComplete(); }) {
      return membersAreComplete && value.IsComplete();
    } else {
      return membersAreComplete;
    }
  }
}

}  // namespace Corvana::Platform

template <class T>
struct Base::JsonCodec<Corvana::Platform::Required<T>> {
  static void Read(const JsonReader& reader, Corvana::Platform::Required<T>& member) { ReadJson(reader, member.value); }
  static void Write(const JsonWriter& writer, const Corvana::Platform::Required<T>& member) {
    WriteJson(writer, member.value);
  }
};
