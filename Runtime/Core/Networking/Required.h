#pragma once

#include <optional>
#include <stdexcept>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// A member of an answer that the answer can't be used without. It is read as an optional is, and the answer's
/// IsComplete asks whether it came; IsUsable turns away an answer that lacks one, so a reading of the answer takes the
/// value itself.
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

}  // namespace Corvana::Platform

template <class T>
struct Base::JsonCodec<Corvana::Platform::Required<T>> {
  static void Read(const JsonReader& reader, Corvana::Platform::Required<T>& member) { ReadJson(reader, member.value); }
  static void Write(const JsonWriter& writer, const Corvana::Platform::Required<T>& member) {
    WriteJson(writer, member.value);
  }
};
