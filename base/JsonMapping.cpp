#include "base/JsonMapping.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/DateTime.h"

namespace Base {

void ReportRefusal(const JsonOptions& options, std::string_view reason, std::string_view outcome) {
  const std::string line = fmt::format("A value is refused, and {}: {}", outcome, reason);
  if (options.Refused) return (*options.Refused)(line);
  Console::Warning("{}", line);
}

void JsonCodec<Json>::Read(const JsonReader& reader, Json& value) { value = reader.Value(); }

void JsonCodec<Json>::Write(const JsonWriter& writer, const Json& value) { writer.Value() = value; }

void JsonCodec<DateTime>::Read(const JsonReader& reader, DateTime& value) {
  const auto parsed = reader.IsText() ? DateTime::Parse(reader.Text()) : std::nullopt;
  if (!parsed) reader.Reject("an ISO 8601 date");
  value = *parsed;
}

void JsonCodec<DateTime>::Write(const JsonWriter& writer, const DateTime& value) { writer.Text(value.ToString()); }

}  // namespace Base
