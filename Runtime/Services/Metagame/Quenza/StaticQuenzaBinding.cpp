/*
 * Connects the native library's C callbacks to the listeners of the clients. CreateClient
 * registers a listener under the native handle and installs the callbacks; the other calls take
 * that handle until Dispose ends it. Answers, errors, events and pushes arrive on the library's
 * side, are copied, and go as actions to the current dispatcher. Each action looks its listener up
 * again when it runs, so one that was queued before Dispose and runs after it does nothing. The
 * registry holds the listeners, the handler ids and the dispatcher for all clients.
 */
#include "API/Metagame/StaticQuenzaBinding.h"

#include <atomic>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Services/Metagame/Quenza/Dispatchers.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaBinding.h"
#include "Runtime/Services/Metagame/Quenza/Serializers.h"
#include "base/Console.h"
#include "base/Files.h"
#include "base/Lasting.h"
#include "base/Mutex.h"
#include "device/quenza/Native.h"
#include "engine/Application.h"
#include "engine/scene/Assets.h"
#include "engine/storage/StoredSettings.h"

// Everything the library hands to a callback is copied before the callback returns, and no exception goes back into
// the library. The registries are guarded, because with the immediate dispatcher they are read on the library's thread.
namespace Quenza::StaticQuenzaBinding {
namespace {

using Native::ToInt;

// The SDK's own names for what the library reports, kept to the library's numbers.
static_assert(ToInt(QuenzaClientState::Inited) == ToInt(Native::ClientState::Inited));
// These checks let State cast the library's integer straight to QuenzaClientState and let
// SetLogLevel pass its number on. Renumbering either side stops the build instead of silently
// shifting the meanings.
static_assert(ToInt(QuenzaClientState::Connecting) == ToInt(Native::ClientState::Connecting));
static_assert(ToInt(QuenzaClientState::Connected) == ToInt(Native::ClientState::Connected));
static_assert(ToInt(QuenzaClientState::Disconnecting) == ToInt(Native::ClientState::Disconnecting));
static_assert(ToInt(QuenzaClientState::Unknown) == ToInt(Native::ClientState::Unknown));
static_assert(ToInt(QuenzaLogLevel::Debug) == ToInt(Native::LogLevel::Debug));
static_assert(ToInt(QuenzaLogLevel::Info) == ToInt(Native::LogLevel::Info));
static_assert(ToInt(QuenzaLogLevel::Warn) == ToInt(Native::LogLevel::Warn));
static_assert(ToInt(QuenzaLogLevel::Error) == ToInt(Native::LogLevel::Error));
static_assert(ToInt(QuenzaLogLevel::Disable) == ToInt(Native::LogLevel::Disable));

// Read by Debug on whichever thread calls back, hence atomic. It is also the level that
// InitializeLibrary starts the library with.
std::atomic<QuenzaLogLevel> currentLogLevel = QuenzaLogLevel::Disable;
std::atomic<bool> isNativeLibInitialized = false;

// CreateClient lets go of Creating before it takes Mutex, so there is no nesting order between the
// two locks to keep.
struct Registry {
  /// The library gives a new client the authority set last, which another thread's new client must not set between.
  Base::Mutex Creating;
  Base::Mutex Mutex;
  // Weak, so that being registered doesn't keep a client alive. An expired entry reads the same as
  // a missing one.
  std::map<NativeClient, std::weak_ptr<IQuenzaListener>> Listeners GUARDED_BY(Mutex);
  std::map<NativeClient, int> EventHandlersIds GUARDED_BY(Mutex);
  std::shared_ptr<IQuenzaQueueDispatcher> Dispatcher GUARDED_BY(Mutex) = std::make_shared<NullQuenzaQueueDispatcher>();
};

Registry& Shared() {
  // The library's thread reports into it to the end.
  static Base::Lasting<Registry> registry;
  return *registry;
}

// An on/off switch and not a threshold: these lines are written at every level except Disable.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (currentLogLevel != QuenzaLogLevel::Disable) Base::Console::Log(format, std::forward<Args>(args)...);
}

// The shared pointer keeps the listener alive during the caller's use of it. The lock is gone by
// the time the caller has it, so a listener may call Dispose or Request from inside its callback
// without locking the mutex twice.
std::shared_ptr<IQuenzaListener> ListenerOf(NativeClient client) {
  Registry& registry = Shared();
  const Base::MutexLock lock(registry.Mutex);
  const auto found = registry.Listeners.find(client);
  return found == registry.Listeners.end() ? nullptr : found->second.lock();
}

/// Hands the action to the dispatcher. Whatever it throws stops here, short of the library.
void Dispatch(std::function<void()> action) {
  QueueDispatcher()->Dispatch([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      Base::Console::Error("Exception ocurred on dispatcher list: {}", Base::MessageOf(std::current_exception()));
    }
  });
}

// The C callbacks are noexcept, so an exception that got past this, such as a failed allocation
// while copying, would end the process.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    Base::Console::ReportUnhandled(std::current_exception());
  }
}

// Keeps null apart from an empty text; callers choose their own replacement with value_or.
std::optional<std::string> Copy(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

Bytes Copy(const QuenzaBuffer* buffer) {
  if (!buffer || !buffer->Data || buffer->Len <= 0) return {};
  return {buffer->Data, buffer->Data + buffer->Len};
}

void OnLog(int level, const char* text) noexcept {
  static constexpr std::array<const char*, ToInt(Native::LogLevel::Disable)> Prefixes = {"[DEBUG] ", "[INFO] ",
                                                                                         "[WARN] ", "[ERROR] "};
  // The level indexes Prefixes, which has exactly ToInt(Disable) entries, so Disable and anything
  // above it must be turned away before the lookup.
  if (level < ToInt(Native::LogLevel::Debug) || level >= ToInt(Native::LogLevel::Disable) || !text) return;
  Guarded([&] { Base::Console::Log("{}{}", Prefixes[static_cast<std::size_t>(level)], text); });
}

void OnAssert(const char* /*text*/, const char* /*file*/, int /*line*/) noexcept {}

// The payload is in the format that the connection uses, so the client is asked for it. A payload
// that can't be decoded becomes an error of its own; letting the exception go would leave the
// request without any report.
QuenzaError DecodeServerError(NativeClient client, const Bytes& payload) {
  try {
    return ProtobufSerializer::DecodeError(ClientSerializer(client), payload);
  } catch (...) {
    return {.Code = "QZN-LIB-INT", .Msg = "Malformed error payload"};
  }
}

void OnRequestAnswer(NativeClient client, std::uint32_t requestId, const QuenzaBuffer* body) noexcept {
  Guarded([&] {
    // A null body becomes empty bytes and still counts as an answer, so the waiting request is
    // completed.
    Dispatch([client, requestId, bytes = Copy(body)] {
      if (const auto listener = ListenerOf(client)) listener->OnRequestResponse(requestId, bytes);
    });
  });
}

void OnRequestError(NativeClient client, std::uint32_t requestId, const QuenzaBindingError* failure) noexcept {
  Guarded([&] {
    if (!failure) return;
    // Decoded here and not in the dispatched action, because decoding asks the native client for
    // its format, and Dispose may have destroyed that client by the time the action runs.
    QuenzaError error = failure->Code == ToInt(Native::ReturnCode::ServerError)
                            ? DecodeServerError(client, Copy(&failure->Buffer))
                            : QuenzaError{.Code = RcToStr(failure->Code), .Msg = "Internal Quenza error"};
    Dispatch([client, requestId, error = std::move(error)] {
      if (const auto listener = ListenerOf(client)) listener->OnRequestError(requestId, error);
    });
  });
}

// The error goes along only with failed connects, lost connections and the error event; an
// ordinary close carries none. A code without a case reports nothing.
void Report(IQuenzaListener& listener, int code, const std::optional<NetworkError>& error) {
  using Native::Event;
  switch (static_cast<Event>(code)) {
    case Event::Connected: return listener.OnNetworkEvent(QuenzaNetWorkState::Connected, std::nullopt);
    case Event::ConnectFailed:
    case Event::HandshakeFailed: return listener.OnNetworkEvent(QuenzaNetWorkState::FailToConnect, error);
    case Event::Closed: return listener.OnNetworkEvent(QuenzaNetWorkState::Disconnected, std::nullopt);
    // One event gives two reports, Kicked and then Disconnected, so a listener that watches only
    // for Disconnected still learns that the connection is gone.
    case Event::Kicked:
      listener.OnNetworkEvent(QuenzaNetWorkState::Kicked, std::nullopt);
      return listener.OnNetworkEvent(QuenzaNetWorkState::Disconnected, std::nullopt);
    case Event::ConnectionLost: return listener.OnNetworkEvent(QuenzaNetWorkState::Disconnected, error);
    case Event::Error: return listener.OnNetworkEvent(QuenzaNetWorkState::Error, error);
  }
}

void OnEvent(NativeClient client, int code, void* /*extra*/, const char* first, const char* second) noexcept {
  Guarded([&] {
    Debug("OnEvent - pinvoke callback START | ev={0} client={1}", EvToStr(code), fmt::ptr(client));
    if (first) Debug("OnEvent - msg={0}", first);
    const NetworkError error{Copy(first).value_or(""), Copy(second).value_or("")};
    // An early way out that saves queueing. The lookup inside the action is still needed, since
    // the client may be disposed between the two.
    if (!ListenerOf(client)) return Debug("OnEvent - no listener fond for client ev={0}", EvToStr(code));
    Dispatch([client, code, error] {
      if (const auto listener = ListenerOf(client)) Report(*listener, code, error);
      Debug("OnEvent - main thread END");
    });
    Debug("OnEvent - pinvoke callback END");
  });
}

void OnPush(NativeClient client, const char* route, const QuenzaBuffer* body) noexcept {
  Guarded([&] {
    if (!ListenerOf(client)) return Debug("OnEvent - no listener fond for client ev={0}", fmt::ptr(client));
    Dispatch([client, route = Copy(route).value_or(""), bytes = Copy(body)] {
      if (const auto listener = ListenerOf(client)) listener->OnUserDefinedPush(route, bytes);
    });
  });
}

/// Installs the log function once, before the first use.
void InitializeStatics() {
  // A function-local static is initialized once even when threads race for it. If the lambda
  // throws, it stays uninitialized and the next CreateClient tries again.
  static const bool installed = [] {
    if (qz_engine_init_log_function(OnLog) != ToInt(Native::ReturnCode::Ok)) {
      throw std::runtime_error("Cannot initialize log function");
    }
    return true;
  }();
  std::ignore = installed;
}

struct ClientInfo {
  std::string Platform;
  std::string BuildNumber;
  std::string Version;
};

// Only Android has a real build number, the package's versionCode; the other platforms send "1".
// The editor presents itself as linux, and a platform without a case as unknown.
ClientInfo ClientInfoOfThisRun() {
  const Engine::ApplicationInfo& info = Engine::Application::Current().Info();
  switch (info.Platform) {
    case Engine::RuntimePlatform::Android: {
      using Corvana::Platform::EngineAndroidActivity::Context;
      const Engine::JavaObject activity = Context();
      const auto package = activity.Call<Engine::JavaObject>("getPackageManager")
                               .Call<Engine::JavaObject>("getPackageInfo", activity.Call<std::string>("getPackageName"),
                                                         std::int32_t{0});
      return {"android", std::to_string(package.Get<std::int32_t>("versionCode")), info.Version};
    }
    case Engine::RuntimePlatform::IPhone: return {"ios", "1", info.Version};
    case Engine::RuntimePlatform::Editor: return {"linux", "1", info.Version};
  }
  return {"unknown", "1", info.Version};
}

// Runs with the first client, so a level given to SetLogLevel before that is the one the library
// starts with. The certificate arguments are null because CreateClient sets the authority for each
// client.
void InitializeLibrary() {
  if (isNativeLibInitialized) return;
  const ClientInfo info = ClientInfoOfThisRun();
  qz_engine_lib_init(ToInt(currentLogLevel.load()), nullptr, nullptr, OnAssert, info.Platform.c_str(),
                     info.BuildNumber.c_str(), info.Version.c_str());
  isNativeLibInitialized = true;
}

// Catches null only. A destroyed handle can't be told from a live one, so callers must drop theirs
// after Dispose.
void CheckHandle(NativeClient client) {
  if (!client) throw std::invalid_argument("invalid client");
}

/// Where the library reads the certificate: a copy in the data folder, made again whenever it is missing. Only a good
/// copy is recorded as made.
std::filesystem::path CertificatePath(const std::string& name) {
  std::filesystem::path source = Engine::Assets::Folder() / name;
  const auto& dataFolder = Engine::Application::Current().Info().DataFolder;
  // Android keeps assets inside the package, where they have no ordinary file path, so only there
  // is a copy needed.
  if (Engine::Application::Current().Info().Platform != Engine::RuntimePlatform::Android || !dataFolder) return source;
  const std::filesystem::path destination = *dataFolder / name;
  Engine::StoredSettings& stored = Engine::StoredSettings::Current();
  std::error_code ignored;
  // Both signs are required: the record may outlive a file that was deleted, and a file without a
  // record may come from a copy that failed.
  if (stored.Contains(destination.string()) && std::filesystem::exists(destination, ignored)) return destination;
  // The old record goes before the new attempt, so a failure below can't leave an earlier success
  // standing for it.
  stored.Delete(destination.string());
  const auto contents = Engine::Assets::ReadFile(name);
  if (!contents) {
    Base::Console::Warning("The certificate {} is not among the assets.", name);
    return destination;
  }
  // A failure is logged and leaves no record, so the next call copies again. The path is returned
  // either way, and the caller isn't told that the copy failed.
  try {
    Base::ReplaceFile(destination, *contents);
    stored.Set(destination.string(), 1);
  } catch (const std::exception& failure) {
    Base::Console::Warning("The certificate {} could not be copied: {}", name, failure.what());
  }
  return destination;
}

}  // namespace

void SetLogLevel(QuenzaLogLevel logLevel) {
  qz_lib_set_default_log_level(ToInt(logLevel));
  currentLogLevel = logLevel;
}

QuenzaLogLevel CurrentLogLevel() { return currentLogLevel; }

// Returns a shared pointer so that Dispatch can use the dispatcher outside the lock, even if
// another thread replaces it meanwhile.
std::shared_ptr<IQuenzaQueueDispatcher> QueueDispatcher() {
  Registry& registry = Shared();
  const Base::MutexLock lock(registry.Mutex);
  return registry.Dispatcher;
}

// The dispatcher must not be null, because Dispatch calls through it unchecked.
void SetQueueDispatcher(std::shared_ptr<IQuenzaQueueDispatcher> dispatcher) {
  Registry& registry = Shared();
  const Base::MutexLock lock(registry.Mutex);
  registry.Dispatcher = std::move(dispatcher);
}

void WithdrawQueueDispatcher(const IQuenzaQueueDispatcher& dispatcher) {
  // Declared before the lock and so destroyed after it is released: if this was the last
  // reference, the dispatcher's destructor runs without the registry's mutex held.
  std::shared_ptr<IQuenzaQueueDispatcher> withdrawn;
  Registry& registry = Shared();
  const Base::MutexLock lock(registry.Mutex);
  // Withdraws only the one that is current. If A was set, then B, a late withdrawal of A leaves B
  // in place.
  if (registry.Dispatcher.get() != &dispatcher) return;
  withdrawn = std::exchange(registry.Dispatcher, std::make_shared<NullQuenzaQueueDispatcher>());
}

bool IsNativeLibInitialized() { return isNativeLibInitialized; }

NativeClient CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, std::int32_t connTimeout,
                          const std::optional<std::string>& certificateName,
                          const std::shared_ptr<IQuenzaListener>& listener) {
  // The log function goes in before the library is initialized, so that it is there for whatever
  // initialization logs.
  InitializeStatics();
  InitializeLibrary();
  const std::string authority = certificateName ? CertificatePath(*certificateName).string() : "";
  NativeClient client = nullptr;
  {
    const Base::MutexLock lock(Shared().Creating);
    qz_tls_set_ca_file(authority.c_str(), nullptr);
    client = qz_engine_create(enableTls, enablePolling, enableReconnect, connTimeout);
  }
  if (!client) throw std::runtime_error("Fail to create a client");
  {
    // Registered before the library can call back for it.
    Registry& registry = Shared();
    const Base::MutexLock lock(registry.Mutex);
    registry.Listeners[client] = listener;
  }
  // Called without the registry's mutex, because a callback that the library makes meanwhile takes
  // that mutex in ListenerOf. The id is known only afterwards, hence the second locked step.
  const int handlerId = qz_client_add_ev_handler(client, OnEvent, nullptr, nullptr);
  std::ignore = qz_client_set_push_handler(client, OnPush);
  Registry& registry = Shared();
  const Base::MutexLock lock(registry.Mutex);
  registry.EventHandlersIds[client] = handlerId;
  return client;
}

// An empty handshake text is passed as null. Returning normally means that the library accepted
// the call; the outcome of the connection comes later as an event.
void Connect(NativeClient client, const std::string& host, std::int32_t port, const std::string& handshakeOpts) {
  CheckHandle(client);
  const int result =
      qz_client_connect(client, host.c_str(), port, handshakeOpts.empty() ? nullptr : handshakeOpts.c_str());
  if (result == ToInt(Native::ReturnCode::Ok)) return;
  if (result == ToInt(Native::ReturnCode::InvalidHandshake)) {
    throw std::runtime_error("Cannot connect: invalid handshake options json data");
  }
  throw std::runtime_error("Error when Connect was called");
}

void Disconnect(NativeClient client) {
  CheckHandle(client);
  std::ignore = qz_client_disconnect(client);
}

// The caller must have stored its callbacks under reqtId before this call, since a failure may be
// reported before it returns.
void Request(NativeClient client, const std::string& route, const Bytes& msg, std::uint32_t reqtId,
             std::int32_t timeout) {
  const int result =
      qz_engine_binary_request(client, route.c_str(), msg.empty() ? nullptr : msg.data(),
                               static_cast<std::int64_t>(msg.size()), reqtId, timeout, OnRequestAnswer, OnRequestError);
  if (result == ToInt(Native::ReturnCode::Ok)) return;
  Debug("request - failed to perform request {0}", RcToStr(result));
  // Told directly on the calling thread and not through the dispatcher. If request 7 can't be
  // sent, OnRequestError(7) has already run when Request returns.
  if (const auto listener = ListenerOf(client)) {
    listener->OnRequestError(reqtId, {.Code = "QZN-LIB-INT", .Msg = "Failed to send request"});
  }
}

QuenzaClientState State(NativeClient client) {
  CheckHandle(client);
  return static_cast<QuenzaClientState>(qz_client_state(client));
}

// The listener is unregistered first, so that actions still queued find nobody, and only then are
// the handler and the client taken down. The handler id has to be read before its entry is erased.
// The library is called outside the lock, as in CreateClient.
void Dispose(NativeClient client) {
  int handlerId = 0;
  {
    Registry& registry = Shared();
    const Base::MutexLock lock(registry.Mutex);
    handlerId = registry.EventHandlersIds[client];
    registry.EventHandlersIds.erase(client);
    registry.Listeners.erase(client);
  }
  std::ignore = qz_client_rm_ev_handler(client, handlerId);
  qz_engine_destroy(client);
}

SerializationFormat ClientSerializer(NativeClient client) {
  char* const text = qz_client_serializer(client);
  // Compared before the text is freed. Only "json" selects JSON; null or any other name means
  // Protocol Buffers.
  const bool isJson = text && std::string_view(text) == "json";
  qz_client_free_serializer(text);
  return isJson ? SerializationFormat::Json : SerializationFormat::Protobuf;
}

// Replaces the client info in the editor only; elsewhere the values given by InitializeLibrary
// stay.
void OnEditorInitialize() {
  if (Engine::Application::Current().Info().Platform != Engine::RuntimePlatform::Editor) return;
  const ClientInfo info = ClientInfoOfThisRun();
  qz_engine_update_client_info(info.Platform.c_str(), info.BuildNumber.c_str(), info.Version.c_str());
}

std::string EvToStr(int ev) { return qz_client_ev_str(ev); }

std::string RcToStr(int rc) { return qz_client_rc_str(rc); }

}  // namespace Quenza::StaticQuenzaBinding
