#pragma once

#include <cstdint>

// The C interface of the native real-time client, as its callers declare it.
extern "C" {

struct QuenzaBuffer {
  const std::uint8_t* Data;
  std::int64_t Len;
};

struct QuenzaBindingError {
  std::int32_t Code;
  QuenzaBuffer Buffer;
  std::int32_t TransportCode;
};

using qz_log_fn = void (*)(int level, const char* text);
using qz_assert_fn = void (*)(const char* text, const char* file, int line);
using qz_event_fn = void (*)(void* client, int event, void* extra, const char* first, const char* second);
using qz_destructor_fn = void (*)(void* extra);
using qz_answer_fn = void (*)(void* client, std::uint32_t requestId, const QuenzaBuffer* body);
using qz_error_fn = void (*)(void* client, std::uint32_t requestId, const QuenzaBindingError* error);
using qz_push_fn = void (*)(void* client, const char* route, const QuenzaBuffer* body);
}

namespace Quenza::Native {

enum class ClientState : int { Inited = 0, Connecting = 1, Connected = 2, Disconnecting = 3, Unknown = 4 };

enum class Event : int {
  Connected = 1,
  ConnectFailed = 2,
  HandshakeFailed = 3,
  Closed = 4,
  Kicked = 5,
  ConnectionLost = 6,
  Error = 7,
};

enum class ReturnCode : int {
  Ok = 0,
  Failed = -1,
  InvalidHandle = -2,
  InvalidHandshake = -3,
  InvalidState = -4,
  TimedOut = -5,
  TooLarge = -6,
  Reset = -7,
  ServerError = -12,
};

enum class LogLevel : int { Debug = 0, Info = 1, Warn = 2, Error = 3, Disable = 4 };

}  // namespace Quenza::Native
