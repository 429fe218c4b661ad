#pragma once

#include <cstdint>
#include <type_traits>

// The C interface of the native real-time client, a shared library: the one declaration that the library and its
// callers both include.

#define QUENZA_API [[gnu::visibility("default")]]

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

QUENZA_API int qz_engine_init_log_function(qz_log_fn log);
QUENZA_API void qz_engine_lib_init(int logLevel, const char* caFile, const char* caPath, qz_assert_fn onAssert,
                                   const char* platform, const char* buildNumber, const char* version);
QUENZA_API void qz_engine_update_client_info(const char* platform, const char* buildNumber, const char* version);
QUENZA_API void qz_lib_set_default_log_level(int level);
QUENZA_API void* qz_engine_create(bool tls, bool polling, bool reconnect, int connectTimeoutSeconds);
QUENZA_API int qz_client_add_ev_handler(void* client, qz_event_fn handler, void* extra, qz_destructor_fn destructor);
QUENZA_API int qz_client_set_push_handler(void* client, qz_push_fn handler);
QUENZA_API int qz_client_connect(void* client, const char* host, int port, const char* handshake);
QUENZA_API int qz_client_disconnect(void* client);
/// The authority of the clients created from now on, absent or empty for the system's trust store. A client keeps the
/// one of its creation.
QUENZA_API void qz_tls_set_ca_file(const char* caFile, const char* caPath);
QUENZA_API int qz_engine_binary_request(void* client, const char* route, const std::uint8_t* data, std::int64_t length,
                                        std::uint32_t requestId, int timeout, qz_answer_fn answer, qz_error_fn error);
QUENZA_API int qz_client_state(void* client);
QUENZA_API int qz_client_rm_ev_handler(void* client, int id);
QUENZA_API void qz_engine_destroy(void* client);
QUENZA_API char* qz_client_serializer(void* client);
QUENZA_API void qz_client_free_serializer(char* serializer);
QUENZA_API const char* qz_client_ev_str(int event);
QUENZA_API const char* qz_client_rc_str(int code);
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

/// What the entry points that return an int give.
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

/// The int that the C interface carries for one of these codes.
template <class Code>
  requires std::is_enum_v<Code>
[[nodiscard]] constexpr int ToInt(Code code) {
  return static_cast<int>(code);
}

/// A failed request as the library reports it: the code, and the server's body for a ServerError. The transport's own
/// code is not reported.
[[nodiscard]] constexpr QuenzaBindingError BindingError(ReturnCode code, QuenzaBuffer body = {nullptr, 0}) {
  return {.Code = ToInt(code), .Buffer = body, .TransportCode = 0};
}

}  // namespace Quenza::Native
