#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The frames of the real-time protocol (docs/realtime-protocol.md): a 4-byte big-endian length, then the frame's type
// and its fields. The client library and the test server both speak it.
namespace Quenza::Wire {

enum class FrameType : std::uint8_t {
  Handshake = 1,
  HandshakeAck = 2,
  Request = 3,
  Answer = 4,
  ErrorAnswer = 5,
  Push = 6,
  Heartbeat = 7,
  Kick = 8,
};

/// Of what follows the length: a larger frame ends the connection.
constexpr std::uint32_t MaxFrameSize = 1U << 20U;
constexpr std::size_t LengthSize = 4;

/// Broken framing, which ends the connection.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Frame {
  FrameType Type = FrameType::Heartbeat;
  /// Of a request and of its answer.
  std::uint32_t Id = 0;
  /// Of a request and of a push.
  std::string Route;
  std::string Body;
};

[[nodiscard]] inline bool HasId(FrameType type) {
  return type == FrameType::Request || type == FrameType::Answer || type == FrameType::ErrorAnswer;
}

[[nodiscard]] inline bool HasRoute(FrameType type) { return type == FrameType::Request || type == FrameType::Push; }

/// The frame with its length in front. Throws ProtocolError for one too large to send.
[[nodiscard]] inline std::string Encode(const Frame& frame) {
  std::string fields(1, static_cast<char>(frame.Type));
  const auto appendNumber = [&fields](std::uint32_t number, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
      fields += static_cast<char>((number >> static_cast<unsigned>(shift)) & 0xFFU);
    }
  };
  if (HasId(frame.Type)) appendNumber(frame.Id, 4);
  if (HasRoute(frame.Type)) {
    if (frame.Route.size() > 0xFFFFU) throw ProtocolError("route too long");
    appendNumber(static_cast<std::uint32_t>(frame.Route.size()), 2);
    fields += frame.Route;
  }
  fields += frame.Body;
  if (fields.size() > MaxFrameSize) throw ProtocolError("frame too large");
  std::string encoded;
  encoded.reserve(LengthSize + fields.size());
  const auto size = static_cast<std::uint32_t>(fields.size());
  for (int shift = 24; shift >= 0; shift -= 8)
    encoded += static_cast<char>((size >> static_cast<unsigned>(shift)) & 0xFFU);
  return encoded + fields;
}

/// The length that a frame's first four bytes announce. Throws ProtocolError for none, or for one beyond the limit.
[[nodiscard]] inline std::uint32_t ReadLength(const unsigned char* bytes) {
  const std::uint32_t length = (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
                               (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
  if (length == 0 || length > MaxFrameSize) throw ProtocolError("bad frame length");
  return length;
}

/// What follows the length. Throws ProtocolError when it is not a frame.
[[nodiscard]] inline Frame Decode(std::string_view fields) {
  std::size_t at = 0;
  const auto take = [&](std::size_t count) {
    if (fields.size() - at < count) throw ProtocolError("frame cut short");
    const std::string_view taken = fields.substr(at, count);
    at += count;
    return taken;
  };
  const auto takeNumber = [&](std::size_t bytes) {
    std::uint32_t number = 0;
    for (const char byte : take(bytes)) number = (number << 8U) | static_cast<unsigned char>(byte);
    return number;
  };
  Frame frame;
  const auto type = static_cast<std::uint8_t>(takeNumber(1));
  if (type < static_cast<std::uint8_t>(FrameType::Handshake) || type > static_cast<std::uint8_t>(FrameType::Kick)) {
    throw ProtocolError("unknown frame type");
  }
  frame.Type = static_cast<FrameType>(type);
  if (HasId(frame.Type)) frame.Id = takeNumber(4);
  if (HasRoute(frame.Type)) frame.Route = take(takeNumber(2));
  frame.Body = fields.substr(at);
  return frame;
}

}  // namespace Quenza::Wire
