/*
 * Turns values and Protocol Buffers messages into bytes and back. The JSON serializer chooses by
 * whether the value holds a message, the Protocol Buffers one accepts nothing but messages and
 * chooses by its format. Both go through MessageJson and ReadMessageJson, so a message has the
 * same JSON whichever serializer wrote it. A message that fails to convert ends in
 * std::invalid_argument.
 */
#include "Runtime/Services/Metagame/Quenza/Serializers.h"

#include <stdexcept>
#include <string_view>

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "base/JsonMapping.h"
#include "protos/error.pb.h"

namespace Quenza {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// A view and not a copy, so the result is good only while the buffer lives.
std::string_view TextOf(std::span<const std::uint8_t> buffer) {
  return {reinterpret_cast<const char*>(buffer.data()), buffer.size()};
}

// The options decide what the other side sees: an integer field `item_count` holding 0 is written
// as "item_count":0, neither left out nor renamed to itemCount.
std::string MessageJson(const google::protobuf::Message& message) {
  std::string json;
  google::protobuf::util::JsonPrintOptions options;
  options.always_print_primitive_fields = true;
  options.preserve_proto_field_names = true;
  const auto status = google::protobuf::util::MessageToJsonString(message, &json, options);
  if (!status.ok()) throw std::invalid_argument("The message can't be written as JSON.");
  return json;
}

// Unknown fields are skipped, so a server may add fields without breaking older clients. The
// target is cleared first and has lost its old contents even when the text is then refused.
void ReadMessageJson(std::string_view text, google::protobuf::Message& message) {
  google::protobuf::util::JsonParseOptions options;
  options.ignore_unknown_fields = true;
  message.Clear();
  if (!google::protobuf::util::JsonStringToMessage(std::string(text), &message, options).ok()) {
    throw std::invalid_argument("The answer is not the message's JSON.");
  }
}

/// A server's error answer in JSON.
struct ErrorPayload {
  std::string Code;
  std::string Msg;
  // When absent, DecodeError makes it an empty map, which is also what its Protocol Buffers branch
  // gives for an error without entries.
  std::optional<Base::OrderedMap<std::string>> Metadata;

  static constexpr auto Fields =
      std::tuple{Base::Key{"code", &ErrorPayload::Code}, Base::Key{"msg", &ErrorPayload::Msg},
                 Base::Key{"metadata", &ErrorPayload::Metadata}};
};

}  // namespace

std::vector<std::uint8_t> JsonSerializer::Encode(const Encodable& value) const {
  if (const auto* message = value.Message()) return BytesOf(MessageJson(*message));
  return BytesOf(value.JsonText(settings));
}

void JsonSerializer::DecodeInto(std::span<const std::uint8_t> buffer, const Decodable& target) const {
  if (auto* message = target.Message()) return ReadMessageJson(TextOf(buffer), *message);
  target.ReadJson(TextOf(buffer), settings);
}

std::vector<std::uint8_t> ProtobufSerializer::Encode(const Encodable& value) const {
  const auto* message = value.Message();
  if (!message) throw std::invalid_argument("Only a message can be written as Protocol Buffers.");
  switch (format) {
    case SerializationFormat::Protobuf: return BytesOf(message->SerializeAsString());
    case SerializationFormat::Json: return BytesOf(MessageJson(*message));
  }
  // Reached only when the format holds a number that is none of the enumerators, as a cast can
  // produce.
  throw std::invalid_argument("Undefined SerializationFormat");
}

void ProtobufSerializer::DecodeInto(std::span<const std::uint8_t> buffer, const Decodable& target) const {
  auto* message = target.Message();
  if (!message) throw std::invalid_argument("Only a message can be read from Protocol Buffers.");
  switch (format) {
    case SerializationFormat::Protobuf:
      message->Clear();
      // Zero bytes are valid wire format: an empty body gives a message of default values, not a
      // failure, unless the message has required fields.
      if (!message->ParseFromArray(buffer.data(), static_cast<int>(buffer.size()))) {
        throw std::invalid_argument("The answer is not the message.");
      }
      return;
    case SerializationFormat::Json: return ReadMessageJson(TextOf(buffer), *message);
  }
  throw std::invalid_argument("Undefined SerializationFormat");
}

// Static because the binding calls it for a failed request with just the client's format at hand,
// without a serializer object.
QuenzaError ProtobufSerializer::DecodeError(SerializationFormat format, std::span<const std::uint8_t> payload) {
  if (format == SerializationFormat::Protobuf) {
    protos::Error error;
    if (!error.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) {
      throw std::invalid_argument("The error payload is not an error.");
    }
    Base::OrderedMap<std::string> metadata;
    // Protocol Buffers maps have no defined iteration order, so the order of the entries means
    // nothing in this branch.
    for (const auto& [key, value] : error.metadata()) metadata.Set(key, value);
    return {.Code = error.code(), .Msg = error.msg(), .Metadata = std::move(metadata)};
  }
  auto read = Base::FromJsonText<ErrorPayload>(TextOf(payload));
  return {.Code = std::move(read.Code),
          .Msg = std::move(read.Msg),
          .Metadata = std::move(read.Metadata).value_or(Base::OrderedMap<std::string>{})};
}

}  // namespace Quenza
