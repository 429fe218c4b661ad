#include "Runtime/Services/Analytics/ProtobufVexilParser.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "base/Base64.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform::ProtobufVexilParser {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

struct Value {
  std::string Text;
  bool IsQuoted = false;
  bool IsDefault = false;

  [[nodiscard]] std::string Nested() const { return IsQuoted ? Base::ToJsonText(Text) : Text; }
};

/// A singular field, or one element of a repeated field.
struct Place {
  const Message& Owner;
  const FieldDescriptor& Field;
  int Index = 0;

  [[nodiscard]] decltype(auto) Read(auto singular, auto repeated) const {
    const Reflection& reflection = *Owner.GetReflection();
    return Field.is_repeated() ? (reflection.*repeated)(Owner, &Field, Index) : (reflection.*singular)(Owner, &Field);
  }
};

Value ParseMessage(const Message& message);

Value ParseNumber(std::integral auto number) { return {.Text = fmt::to_string(number), .IsDefault = !number}; }

template <std::floating_point Real>
Value ParseReal(Real number, int usualDigits) {
  if (std::isnan(number)) return {"NaN"};
  if (std::isinf(number)) return {number > 0 ? "Infinity" : "-Infinity"};
  std::string text = fmt::format("{:.{}G}", number, usualDigits);
  if (Base::ParseNumber<Real>(text) != number) {
    text = fmt::format("{:.{}G}", number, std::numeric_limits<Real>::max_digits10);
  }
  return {.Text = std::move(text), .IsDefault = number == 0};
}

Value ParseEnum(const FieldDescriptor& field, int number) {
  const auto* const named = field.enum_type()->FindValueByNumber(number);
  return {.Text = named ? named->name() : fmt::to_string(number), .IsQuoted = true, .IsDefault = number == 0};
}

Value ParseText(const FieldDescriptor& field, const std::string& text) {
  return {.Text = field.type() == FieldDescriptor::TYPE_BYTES ? Base::ToBase64(text) : text,
          .IsQuoted = true,
          .IsDefault = text.empty()};
}

Value ParseField(const Place& place) {
  const auto& [owner, field, index] = place;
  const Reflection& reflection = *owner.GetReflection();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return ParseNumber(place.Read(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case FieldDescriptor::CPPTYPE_INT64:
      return ParseNumber(place.Read(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
    case FieldDescriptor::CPPTYPE_UINT32:
      return ParseNumber(place.Read(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
    case FieldDescriptor::CPPTYPE_UINT64:
      return ParseNumber(place.Read(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
    case FieldDescriptor::CPPTYPE_BOOL:
      return ParseNumber(place.Read(&Reflection::GetBool, &Reflection::GetRepeatedBool));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return ParseReal(place.Read(&Reflection::GetDouble, &Reflection::GetRepeatedDouble), 15);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return ParseReal(place.Read(&Reflection::GetFloat, &Reflection::GetRepeatedFloat), 7);
    case FieldDescriptor::CPPTYPE_ENUM:
      return ParseEnum(field, place.Read(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
    case FieldDescriptor::CPPTYPE_STRING:
      return ParseText(field, place.Read(&Reflection::GetString, &Reflection::GetRepeatedString));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return ParseMessage(field.is_repeated() ? reflection.GetRepeatedMessage(owner, &field, index)
                                              : reflection.GetMessage(owner, &field));
  }
  throw std::logic_error("A message has a field of an unknown type.");
}

Value MapToJson(const auto& entries) {
  std::vector<std::string> members;
  members.reserve(entries.size());
  for (const auto& [key, value] : entries) members.push_back(Base::ToJsonText(key) + ':' + value.Nested());
  return {fmt::format("{{{}}}", fmt::join(members, ","))};
}

Value ParseRepeated(const Message& message, const FieldDescriptor& field) {
  const int count = message.GetReflection()->FieldSize(message, &field);
  std::vector<std::string> elements;
  elements.reserve(count);
  for (int index = 0; index < count; ++index) {
    elements.push_back(ParseField({message, field, index}).Nested());
  }
  return {fmt::format("[{}]", fmt::join(elements, ","))};
}

Value ParseMap(const Message& message, const FieldDescriptor& field) {
  // The runtime's own order differs from run to run.
  std::map<std::string, Value> entries;
  const auto& type = *field.message_type();
  for (int index = 0; index < message.GetReflection()->FieldSize(message, &field); ++index) {
    const Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, index);
    entries[ParseField({entry, *type.map_key()}).Text] = ParseField({entry, *type.map_value()});
  }
  return MapToJson(entries);
}

Base::OrderedMap<Value> ParseFields(const Message& message) {
  std::vector<const FieldDescriptor*> present;
  message.GetReflection()->ListFields(message, &present);
  Base::OrderedMap<Value> values;
  for (const FieldDescriptor* field : present) {
    Value value = field->is_map()        ? ParseMap(message, *field)
                  : field->is_repeated() ? ParseRepeated(message, *field)
                                         : ParseField({message, *field});
    if (!value.IsDefault) values.Set(field->name(), std::move(value));
  }
  return values;
}

std::string RuntimeJson(const Message& message) {
  std::string json;
  const auto status = google::protobuf::util::MessageToJsonString(message, &json);
  if (!status.ok()) throw std::invalid_argument(status.ToString());
  return json;
}

Value ParseMessage(const Message& message) {
  const auto& type = *message.GetDescriptor();
  if (type.full_name() == "google.protobuf.Struct") return {RuntimeJson(message)};
  if (type.full_name() == "google.protobuf.Timestamp") {
    return {.Text = Base::FromJsonText<std::string>(RuntimeJson(message)), .IsQuoted = true};
  }
  if (type.file()->name() == "google/protobuf/wrappers.proto") return ParseField({message, *type.field(0)});
  return MapToJson(ParseFields(message));
}

}  // namespace

std::string GetProtoName(const Message& message) { return message.GetDescriptor()->full_name(); }

Base::TextMap ToStringMap(const Message& message) {
  Base::TextMap parameters;
  for (const auto& [name, value] : ParseFields(message)) parameters.Set(name, value.Text);
  return parameters;
}

}  // namespace Corvana::Platform::ProtobufVexilParser
