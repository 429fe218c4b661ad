#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// Turns anything that maps to JSON into UTF-8 text, and back.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  template <class T>
  [[nodiscard]] std::string SerializeObject(const T& object) const {
    return Base::ToJsonText(object, Settings());
  }

  /// Absent for the document "null". Throws Base::JsonError.
  template <class T>
  [[nodiscard]] std::optional<T> DeserializeObject(std::string_view serializedObject) const {
    return Base::FromJsonText<std::optional<T>>(serializedObject, Settings());
  }

 private:
  [[nodiscard]] virtual Base::JsonOptions Settings() const = 0;
};

}  // namespace Corvana::Platform
