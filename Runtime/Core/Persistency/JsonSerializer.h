#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// Compact UTF-8 JSON under one set of options.
struct JsonSerializer {
  Base::JsonOptions Settings;

  template <class T>
  [[nodiscard]] std::string SerializeObject(const T& object) const {
    return Base::ToJsonText(object, Settings);
  }

  /// Absent for the document "null". Throws Base::JsonError.
  template <class T>
  [[nodiscard]] std::optional<T> DeserializeObject(std::string_view serializedObject) const {
    return Base::FromJsonText<std::optional<T>>(serializedObject, Settings);
  }
};

}  // namespace Corvana::Platform
