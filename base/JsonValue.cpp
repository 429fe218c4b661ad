#include "base/JsonValue.h"

#include <nlohmann/json.hpp>

namespace Base {

JsonValue::JsonValue() : json(std::make_shared<const Json>()) {}

std::string JsonValue::ToString() const { return json->is_string() ? json->get<std::string>() : JsonText(*json); }

bool JsonValue::operator==(const JsonValue& other) const { return *json == *other.json; }

JsonValue JsonValue::Compose(const std::function<void(const JsonWriter&)>& write) {
  auto written = std::make_shared<Json>();
  write(JsonWriter(*written));
  JsonValue value;
  value.json = std::move(written);
  return value;
}

void JsonCodec<JsonValue>::Read(const JsonReader& reader, JsonValue& value) { value = JsonValue(reader.Value()); }

void JsonCodec<JsonValue>::Write(const JsonWriter& writer, const JsonValue& value) { writer.Value() = value.Get(); }

}  // namespace Base
