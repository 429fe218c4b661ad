/*
 * Matches the answers, errors and pushes of a native client with the callbacks that wait for them.
 * A request is encoded, registered with the event manager under a fresh number and handed to the
 * binding; the listener methods later bring that number back, and the stored callback decodes the
 * body. Pushes go by route name instead, and network events go straight to their subscribers.
 * Disposal fails the waiting requests first and then gives up the native handle, so it must come
 * last in a client's life.
 */
#include "Runtime/Services/Metagame/Quenza/QuenzaClient.h"

#include <fmt/format.h>

#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Metagame/Quenza/Dispatchers.h"
#include "Runtime/Services/Metagame/Quenza/Serializers.h"
#include "base/Console.h"

namespace Quenza {
namespace {

const QuenzaError Exited{.Code = "QZN-LIB-INT", .Msg = "quenza exited"};
const QuenzaError Malformed{.Code = "QZN-LIB-INT", .Msg = "Malformed answer"};

}  // namespace

// Returns 0 only when disposed, so 0 is never given to a request. With lastId at 4294967295 the
// increment wraps to 0, which is skipped, and 1 is tried; if 1 still waits for its answer, the
// request gets 2.
std::uint32_t EventManager::AddCallBack(AnswerCallback callback, ErrorCallback errorCallBack) {
  const Base::MutexLock lock(mutex);
  if (isDisposed) return 0;
  // Wrapping is meant. The library runs out of room for waiting requests long before every number waits.
  std::uint32_t id = lastId;
  do {
    ++id;
  } while (id == 0 || callBackMap.contains(id) || errorCallBackMap.contains(id));
  lastId = id;
  // Empty callbacks are left out of the maps, which lets Dispose call every entry it takes without
  // a test.
  if (callback) callBackMap[id] = std::move(callback);
  if (errorCallBack) errorCallBackMap[id] = std::move(errorCallBack);
  return id;
}

// Both entries of the number go in one locked step, so a request is answered once at most: an
// error that follows the answer finds nothing. The callback runs after the lock is released and
// may therefore send another request.
void EventManager::InvokeCallBack(std::uint32_t id, const Bytes& data) {
  AnswerCallback callback;
  {
    const Base::MutexLock lock(mutex);
    if (const auto found = callBackMap.find(id); found != callBackMap.end()) callback = std::move(found->second);
    callBackMap.erase(id);
    errorCallBackMap.erase(id);
  }
  if (callback) callback(data);
}

void EventManager::InvokeErrorCallBack(std::uint32_t id, const QuenzaError& error) {
  ErrorCallback callback;
  {
    const Base::MutexLock lock(mutex);
    if (const auto found = errorCallBackMap.find(id); found != errorCallBackMap.end()) {
      callback = std::move(found->second);
    }
    callBackMap.erase(id);
    errorCallBackMap.erase(id);
  }
  if (callback) callback(error);
}

void EventManager::ClearCallbacks(std::uint32_t id) {
  const Base::MutexLock lock(mutex);
  callBackMap.erase(id);
  errorCallBackMap.erase(id);
}

Base::Subscription EventManager::AddOnRouteEvent(const std::string& routeName, AnswerCallback callback) {
  const Base::MutexLock lock(mutex);
  auto& event = eventMap[routeName];
  if (!event) event = std::make_shared<Base::Event<const Bytes&>>();
  return event->Subscribe(std::move(callback));
}

void EventManager::RemoveOnRouteEvent(const std::string& routeName) {
  const Base::MutexLock lock(mutex);
  eventMap.erase(routeName);
}

void EventManager::InvokeOnEvent(const std::string& route, const Bytes& msg) {
  std::shared_ptr<Base::Event<const Bytes&>> event;
  {
    const Base::MutexLock lock(mutex);
    const auto found = eventMap.find(route);
    if (found == eventMap.end()) return;
    // The copied pointer keeps the event alive while it is raised, even if a callback removes the
    // route or disposes the manager.
    event = found->second;
  }
  event->Raise(msg);
}

void EventManager::Dispose() {
  std::map<std::uint32_t, ErrorCallback> waiting;
  {
    const Base::MutexLock lock(mutex);
    isDisposed = true;
    // Setting the flag and taking the callbacks under one lock leaves no gap: a request registers
    // before this and is failed below, or comes later and gets 0.
    waiting = std::exchange(errorCallBackMap, {});
    callBackMap.clear();
    eventMap.clear();
  }
  for (const auto& [id, callback] : waiting) callback(Exited);
}

std::shared_ptr<QuenzaClient> QuenzaClient::Create(bool enableReconnect,
                                                   const std::optional<std::string>& certificateName,
                                                   std::int32_t connectionTimeout,
                                                   std::shared_ptr<IQuenzaQueueDispatcher> queueDispatcher,
                                                   std::shared_ptr<IQuenzaBinding> binding) {
  if (!binding) binding = std::make_shared<QuenzaBinding>();
  if (!queueDispatcher) queueDispatcher = MainQueueDispatcher::Create(true);
  binding->SetQueueDispatcher(std::move(queueDispatcher));
  const std::shared_ptr<QuenzaClient> client(new QuenzaClient(binding));
  client->SetSerializerFactory(std::make_shared<Quenza::SerializerFactory>());
  // Always TLS: the handshake carries the player's token.
  client->handle =
      binding->CreateClient(/*enableTls=*/true, false, enableReconnect, connectionTimeout, certificateName, client);
  return client;
}

QuenzaClient::~QuenzaClient() { Dispose(); }

std::shared_ptr<ISerializerFactory> QuenzaClient::SerializerFactory() const {
  const Base::MutexLock lock(mutex);
  return serializerFactory;
}

void QuenzaClient::SetSerializerFactory(std::shared_ptr<ISerializerFactory> factory) {
  const Base::MutexLock lock(mutex);
  serializerFactory = std::move(factory);
}

// The handle is read once, so the test and the call see the same value while another thread
// disposes. A disposed client reports Inited.
QuenzaClientState QuenzaClient::State() {
  const NativeClient native = handle;
  return native ? binding->State(native) : QuenzaClientState::Inited;
}

std::string QuenzaClient::HandshakeText(const HandshakeParameters& handshakeOpts) {
  return Base::ToJsonText(handshakeOpts);
}

void QuenzaClient::Connect(const std::string& host, std::int32_t port, const HandshakeParameters& handshakeOpts) {
  binding->Connect(handle, host, port, HandshakeText(handshakeOpts));
}

// Messages are encoded in the format that the native client reports, everything else as JSON.
std::shared_ptr<IQuenzaSerializer> QuenzaClient::SerializerFor(bool isMessage) {
  const auto factory = SerializerFactory();
  return isMessage ? factory->CreateProtobufSerializer(binding->ClientSerializer(handle))
                   : factory->CreateJsonSerializer();
}

void QuenzaClient::Request(const std::string& route, const Encodable& msg, AnswerDecoder decode,
                           std::function<void(const AnswerBox&)> action,
                           std::function<void(const QuenzaError&)> errorAction, std::int32_t timeout) {
  const auto serializer = SerializerFor(msg.Message() != nullptr);
  // Encoding comes before registration, so an exception here leaves no callback behind.
  const Bytes bytes = serializer->Encode(msg);
  auto answered = [serializer, decode = std::move(decode), action = std::move(action), errorAction](const Bytes& body) {
    AnswerBox answer;
    // Only decoding is guarded. An exception thrown by the action itself passes on to the caller,
    // so one request never gets both its answer and a Malformed error.
    try {
      answer = decode(*serializer, body);
    } catch (...) {
      return errorAction(Malformed);
    }
    action(answer);
  };
  // Registered before it is sent, because the binding may fail the request during the call and the
  // error must find its callback.
  const std::uint32_t id = eventManager.AddCallBack(std::move(answered), errorAction);
  if (id == 0) return errorAction(Exited);
  binding->Request(handle, route, bytes, id, timeout);
}

Base::Subscription QuenzaClient::OnRoute(const std::string& route, AnswerDecoder decode,
                                         std::function<void(const AnswerBox&)> action) {
  auto pushed = [decode = std::move(decode), action = std::move(action)](QuenzaClient& client, const Bytes& body) {
    AnswerBox push;
    try {
      push = decode(*client.SerializerFor(decode.IsMessage), body);
    } catch (...) {
      // A push has no error callback, so one that cannot be decoded is dropped and the
      // subscription stays.
      return;
    }
    action(push);
  };
  // The handler is stored inside this client's own event manager; a strong pointer to the client
  // would form a cycle and keep it from being destroyed.
  return eventManager.AddOnRouteEvent(route, Corvana::Platform::Weakly(weak_from_this(), std::move(pushed)));
}

void QuenzaClient::Disconnect() {
  if (const NativeClient native = handle) binding->Disconnect(native);
}

void QuenzaClient::Dispose() {
  Base::Console::Log("QuenzaClient Disposed {0}", fmt::ptr(handle.load()));
  // The destructor calls this again after an explicit Dispose; the exchange lets only the first
  // call through.
  if (isDisposed.exchange(true)) return;
  // Callbacks run here while the handle is still set, so one that sends a new request can still
  // pick its serializer, then gets number 0 and fails with Exited.
  eventManager.Dispose();
  // The exchange clears the handle before the native client is released, so later calls to State
  // and Disconnect find null and do not reach the binding.
  if (const NativeClient native = handle.exchange(nullptr)) {
    binding->Disconnect(native);
    binding->Dispose(native);
  }
}

void QuenzaClient::OnRequestResponse(std::uint32_t requestId, const Bytes& body) {
  eventManager.InvokeCallBack(requestId, body);
}

void QuenzaClient::OnRequestError(std::uint32_t requestId, const QuenzaError& error) {
  eventManager.InvokeErrorCallBack(requestId, error);
}

void QuenzaClient::OnNetworkEvent(QuenzaNetWorkState state, const std::optional<NetworkError>& error) {
  netWorkStateChanged.Raise(state, error);
}

void QuenzaClient::OnUserDefinedPush(const std::string& route, const Bytes& body) {
  eventManager.InvokeOnEvent(route, body);
}

}  // namespace Quenza
