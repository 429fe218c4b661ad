#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/JsonMapping.h"

namespace Base {

class JsonValue;

template <>
struct JsonCodec<JsonValue> {
  static void Read(const JsonReader& reader, JsonValue& value);
  static void Write(const JsonWriter& writer, const JsonValue& value);
};

/// Any value that maps to JSON, held without its type. It never changes, so copies are cheap and threads can share it.
class JsonValue {
 public:
  /// Null.
  JsonValue();

  JsonValue(const char* text) : JsonValue(std::string(text)) {}

  template <class T>
    requires requires { sizeof(JsonCodec<T>); }
  JsonValue(const T& value) : JsonValue(Compose([&value](const JsonWriter& writer) { WriteJson(writer, value); })) {}

  [[nodiscard]] const Json& Get() const { return *json; }

  /// Throws JsonError.
  template <class T>
  [[nodiscard]] T As(JsonOptions options = {}) const {
    return FromJson<T>(JsonReader(*json, options));
  }

  /// A text as it stands, anything else as JSON.
  [[nodiscard]] std::string ToString() const;

  bool operator==(const JsonValue& other) const;

 private:
  static JsonValue Compose(const std::function<void(const JsonWriter&)>& write);

  std::shared_ptr<const Json> json;
};

}  // namespace Base
