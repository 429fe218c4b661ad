/*
 * Formats failed requests and converts messages from and to JSON, turning a failed conversion into
 * a Base::JsonError that names only the message type.
 */
#include "API/Networking/PlatformNetworkResponse.h"

#include <fmt/core.h>
#include <google/protobuf/util/json_util.h>

namespace Corvana::Platform {

std::string RawNetworkResponse::ErrorText() const {
  // Without an Error the message part is empty: status 200 gives " (200)".
  return fmt::format("{0} ({1})", Error ? Error->Message : "", StatusCode);
}

// DecodeResponse passes a message just emplaced in Data and resets Data when this throws, so a
// half-read message never reaches its caller.
void ParseMessageJson(const std::string& text, google::protobuf::Message& message) {
  // The parser's own text quotes the document, which may hold a secret.
  if (!google::protobuf::util::JsonStringToMessage(text, &message).ok()) {
    throw Base::JsonError(fmt::format("The text is not the JSON form of {}.", message.GetTypeName()));
  }
}

std::string MessageToJson(const google::protobuf::Message& message) {
  std::string json;
  if (!google::protobuf::util::MessageToJsonString(message, &json).ok()) {
    throw Base::JsonError(fmt::format("{} has no JSON form.", message.GetTypeName()));
  }
  return json;
}

}  // namespace Corvana::Platform
