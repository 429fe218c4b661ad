// The C entry points of the native real-time client. Every client lives on the library's one thread: a call from
// another thread waits there for its turn, and a call from a callback runs at once. Once the library has begun to end,
// at the process's exit, a call fails at once; the end waits for the calls that came in before it.

#include <atomic>
#include <future>
#include <map>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <nlohmann/json.hpp>

#include "base/EntryGate.h"
#include "base/Mutex.h"
#include "device/quenza/Connection.h"
#include "device/quenza/Log.h"
#include "device/quenza/Native.h"

namespace Quenza::Native {
namespace {

std::atomic<int> defaultLogLevel = ToInt(LogLevel::Disable);
std::atomic<qz_log_fn> logFunction = nullptr;
/// Lets in the entry points that use the library, and closes at its end. It outlives the library, so that a call after
/// the end fails at once instead of waiting for a thread that is gone.
Base::EntryGate calls{true};

class Library {
 public:
  static Library& Instance() {
    // A plain static, safe because its destructor is what stops and joins the thread that uses it.
    static Library library;
    return library;
  }

  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  ~Library() {
    calls.Close();
    context.stop();
    thread.join();
    clients.clear();
  }

  /// Runs the work on the library's thread and gives what it gives, or the fallback once that thread has stopped.
  template <class Work, class Result>
  Result Run(Work work, Result fallback) {
    if (std::this_thread::get_id() == thread.get_id()) return work();
    std::packaged_task<Result()> task(std::move(work));
    auto result = task.get_future();
    // The handler owns the task: one that the stopping library drops unrun breaks the promise.
    asio::post(context, [task = std::move(task)]() mutable { task(); });
    try {
      return result.get();
    } catch (const std::future_error&) {
      return fallback;
    }
  }

  /// Null for a handle that is not, or no longer, a client.
  std::shared_ptr<Connection> Find(void* handle) {
    const Base::MutexLock lock(mutex);
    const auto found = clients.find(handle);
    return found == clients.end() ? nullptr : found->second;
  }

  void* Create(bool tls, bool reconnect, int connectTimeoutSeconds) {
    const Base::MutexLock lock(mutex);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a count, never dereferenced; unlike an address, never given twice.
    void* const handle = reinterpret_cast<void*>(++lastHandle);
    clients.emplace(
        handle, std::make_shared<Connection>(context, settings, caFile, handle, tls, reconnect, connectTimeoutSeconds));
    return handle;
  }

  std::shared_ptr<Connection> Remove(void* handle) {
    const Base::MutexLock lock(mutex);
    const auto found = clients.find(handle);
    if (found == clients.end()) return nullptr;
    auto removed = std::move(found->second);
    clients.erase(found);
    return removed;
  }

  void SetCaFile(std::string file) {
    const Base::MutexLock lock(mutex);
    caFile = std::move(file);
  }

  void SetClientInfo(const char* platform, const char* buildNumber, const char* version) {
    const nlohmann::json info = {{"platform", platform ? platform : ""},
                                 {"build", buildNumber ? buildNumber : ""},
                                 {"version", version ? version : ""}};
    std::ignore = Run(
        [&] {
          settings.ClientInfo = info.dump();
          return true;
        },
        false);
  }

 private:
  Library() = default;

  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  std::thread thread{[this] { context.run(); }};
  LibrarySettings settings{.ClientInfo = "{}"};
  Base::Mutex mutex;
  /// The authority of the clients made from now on; empty for the system's trust store.
  std::string caFile GUARDED_BY(mutex);
  std::map<void*, std::shared_ptr<Connection>> clients GUARDED_BY(mutex);
  std::uintptr_t lastHandle GUARDED_BY(mutex) = 0;
};

/// Held by an entry point for as long as it uses the library, so that the library's end can't come between its check
/// and its use. Empty once the end has begun.
class Entry {
 public:
  Entry() {
    if (calls.TryEnter()) library = &Library::Instance();
  }
  ~Entry() {
    if (library) calls.Leave();
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

  [[nodiscard]] explicit operator bool() const { return library != nullptr; }
  Library* operator->() const { return library; }

 private:
  Library* library = nullptr;
};

/// Runs the work on the client, or gives the fallback for a handle that is no client.
template <class Work, class Fallback>
Fallback OnClient(void* handle, Work work, Fallback fallback) {
  const Entry library;
  if (!library) return fallback;
  const auto client = library->Find(handle);
  if (!client) return fallback;
  return library->Run([&] { return work(*client); }, fallback);
}

}  // namespace

void Log(LogLevel level, const std::string& text) {
  const qz_log_fn log = logFunction;
  if (log && level != LogLevel::Disable && ToInt(level) >= defaultLogLevel) {
    log(ToInt(level), text.c_str());
  }
}

}  // namespace Quenza::Native

using namespace Quenza::Native;

int qz_engine_init_log_function(qz_log_fn log) {
  if (!log) return ToInt(ReturnCode::Failed);
  logFunction = log;
  return ToInt(ReturnCode::Ok);
}

void qz_engine_lib_init(int logLevel, const char* caFile, const char* /*caPath*/, qz_assert_fn /*onAssert*/,
                        const char* platform, const char* buildNumber, const char* version) {
  defaultLogLevel = logLevel;
  const Entry library;
  if (!library) return;
  if (caFile) library->SetCaFile(caFile);
  library->SetClientInfo(platform, buildNumber, version);
}

void qz_engine_update_client_info(const char* platform, const char* buildNumber, const char* version) {
  if (const Entry library; library) library->SetClientInfo(platform, buildNumber, version);
}

void qz_lib_set_default_log_level(int level) { defaultLogLevel = level; }

void* qz_engine_create(bool tls, bool /*polling*/, bool reconnect, int connectTimeoutSeconds) {
  const Entry library;
  return library ? library->Create(tls, reconnect, connectTimeoutSeconds) : nullptr;
}

int qz_client_add_ev_handler(void* handle, qz_event_fn handler, void* extra, qz_destructor_fn destructor) {
  if (!handler) return ToInt(ReturnCode::Failed);
  return OnClient(
      handle, [&](Connection& client) { return client.AddEventHandler(handler, extra, destructor); },
      ToInt(ReturnCode::Failed));
}

int qz_client_rm_ev_handler(void* handle, int id) {
  return OnClient(
      handle,
      [&](Connection& client) {
        client.RemoveEventHandler(id);
        return ToInt(ReturnCode::Ok);
      },
      ToInt(ReturnCode::InvalidHandle));
}

int qz_client_set_push_handler(void* handle, qz_push_fn handler) {
  return OnClient(
      handle,
      [&](Connection& client) {
        client.SetPushHandler(handler);
        return ToInt(ReturnCode::Ok);
      },
      ToInt(ReturnCode::InvalidHandle));
}

int qz_client_connect(void* handle, const char* host, int port, const char* handshake) {
  return OnClient(
      handle,
      [&](Connection& client) { return ToInt(client.Connect(host ? host : "", port, handshake ? handshake : "")); },
      ToInt(ReturnCode::InvalidHandle));
}

int qz_client_disconnect(void* handle) {
  return OnClient(
      handle,
      [&](Connection& client) {
        client.Disconnect();
        return ToInt(ReturnCode::Ok);
      },
      ToInt(ReturnCode::InvalidHandle));
}

void qz_tls_set_ca_file(const char* caFile, const char* /*caPath*/) {
  if (const Entry library; library) library->SetCaFile(caFile ? caFile : "");
}

int qz_engine_binary_request(void* handle, const char* route, const std::uint8_t* data, std::int64_t length,
                             std::uint32_t requestId, int timeoutSeconds, qz_answer_fn answer, qz_error_fn error) {
  if (!route || length < 0 || (length > 0 && !data)) return ToInt(ReturnCode::Failed);
  std::string body(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return OnClient(
      handle,
      [&](Connection& client) {
        return ToInt(client.Request(route, std::move(body), requestId, timeoutSeconds, answer, error));
      },
      ToInt(ReturnCode::InvalidHandle));
}

int qz_client_state(void* handle) {
  const Entry library;
  const auto client = library ? library->Find(handle) : nullptr;
  return ToInt(client ? client->State() : ClientState::Unknown);
}

void qz_engine_destroy(void* handle) {
  const Entry library;
  if (!library) return;
  if (const auto client = library->Remove(handle)) {
    std::ignore = library->Run(
        [&] {
          client->Destroy();
          return true;
        },
        false);
  }
}

char* qz_client_serializer(void* handle) {
  const std::string serializer =
      OnClient(handle, [](Connection& client) { return client.Serializer(); }, std::string("json"));
  return strdup(serializer.c_str());
}

void qz_client_free_serializer(char* serializer) { free(serializer); }

const char* qz_client_ev_str(int event) {
  switch (static_cast<Event>(event)) {
    case Event::Connected: return "QZ_EV_CONNECTED";
    case Event::ConnectFailed: return "QZ_EV_CONNECT_FAILED";
    case Event::HandshakeFailed: return "QZ_EV_HANDSHAKE_FAILED";
    case Event::Closed: return "QZ_EV_CLOSED";
    case Event::Kicked: return "QZ_EV_KICKED";
    case Event::ConnectionLost: return "QZ_EV_CONNECTION_LOST";
    case Event::Error: return "QZ_EV_ERROR";
  }
  return "QZ_EV_UNKNOWN";
}

const char* qz_client_rc_str(int code) {
  switch (static_cast<ReturnCode>(code)) {
    case ReturnCode::Ok: return "QZ_RC_OK";
    case ReturnCode::Failed: return "QZ_RC_FAILED";
    case ReturnCode::InvalidHandle: return "QZ_RC_INVALID_HANDLE";
    case ReturnCode::InvalidHandshake: return "QZ_RC_INVALID_HANDSHAKE";
    case ReturnCode::InvalidState: return "QZ_RC_INVALID_STATE";
    case ReturnCode::TimedOut: return "QZ_RC_TIMEOUT";
    case ReturnCode::TooLarge: return "QZ_RC_TOO_LARGE";
    case ReturnCode::Reset: return "QZ_RC_RESET";
    case ReturnCode::ServerError: return "QZ_RC_SERVER_ERROR";
  }
  return "QZ_RC_UNKNOWN";
}
