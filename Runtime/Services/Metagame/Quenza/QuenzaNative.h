/*
 * Declares the C functions, callback types and plain structs through which the C++ side drives the
 * native client. A client is an opaque pointer from qz_engine_create, passed back to the event,
 * answer, error and push callbacks so that the receiver can tell whose report it is.
 */
#pragma once

#include <cstdint>

// The entry points of the native real-time client, a shared library.
extern "C" {

// A borrowed view that carries no ownership. The binding reads a null Data or a Len of 0 or less
// as an empty body.
struct QuenzaBuffer {
  const std::uint8_t* Data;
  std::int64_t Len;
};

// Buffer is decoded as the server's error answer only when Code is the library's server-error
// code; for other codes the binding uses the text of the code instead.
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

int qz_engine_init_log_function(qz_log_fn log);
void qz_engine_lib_init(int logLevel, const char* caFile, const char* caPath, qz_assert_fn onAssert,
                        const char* platform, const char* buildNumber, const char* version);
void qz_engine_update_client_info(const char* platform, const char* buildNumber, const char* version);
void qz_lib_set_default_log_level(int level);
void* qz_engine_create(bool tls, bool polling, bool reconnect, int connectTimeoutSeconds);
// The returned id is what qz_client_rm_ev_handler needs later, so it has to be kept with the
// client.
int qz_client_add_ev_handler(void* client, qz_event_fn handler, void* extra, qz_destructor_fn destructor);
int qz_client_set_push_handler(void* client, qz_push_fn handler);
int qz_client_connect(void* client, const char* host, int port, const char* handshake);
int qz_client_disconnect(void* client);
void qz_tls_set_ca_file(const char* caFile, const char* caPath);
int qz_engine_binary_request(void* client, const char* route, const std::uint8_t* data, std::int64_t length,
                             std::uint32_t requestId, int timeout, qz_answer_fn answer, qz_error_fn error);
int qz_client_state(void* client);
int qz_client_rm_ev_handler(void* client, int id);
void qz_engine_destroy(void* client);
// The text has to go back through qz_client_free_serializer once it has been read.
char* qz_client_serializer(void* client);
void qz_client_free_serializer(char* serializer);
const char* qz_client_ev_str(int event);
const char* qz_client_rc_str(int code);
}
