#pragma once

#include <string>

#include "base/OrderedMap.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

/// Turns a message into an analytics event. Any thread may call.
namespace Corvana::Platform::ProtobufVexilParser {

[[nodiscard]] std::string GetProtoName(const google::protobuf::Message& message);

/// The fields that don't hold their default, by schema name and in the order of their numbers. A value is raw text, and
/// what is nested in it is compact JSON, with a map's entries sorted by key.
[[nodiscard]] Base::TextMap ToStringMap(const google::protobuf::Message& message);

}  // namespace Corvana::Platform::ProtobufVexilParser
