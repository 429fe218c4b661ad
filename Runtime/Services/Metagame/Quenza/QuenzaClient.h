#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Metagame/IMetagameClient.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaBinding.h"
#include "base/Event.h"
#include "base/Mutex.h"

namespace Quenza {

using Corvana::Platform::Metagame::AnswerBox;
using Corvana::Platform::Metagame::AnswerDecoder;
using Corvana::Platform::Metagame::HandshakeParameters;

/// The callbacks of the requests that wait for their answers, and those of the pushed routes. Any thread may use it;
/// no callback is called under its lock.
class EventManager {
 public:
  using AnswerCallback = std::function<void(const Bytes&)>;
  using ErrorCallback = std::function<void(const QuenzaError&)>;

  /// Numbers from the one after `lastId`; a client's first request is 1.
  explicit EventManager(std::uint32_t lastId = 0) : lastId(lastId) {}

  /// Keeps the callbacks under the request's new number, which it returns: the next one that is neither 0 nor held by
  /// a request that waits, chosen in the same step that takes it, so that no request goes unanswered. 0, and nothing
  /// kept, once disposed.
  [[nodiscard]] std::uint32_t AddCallBack(AnswerCallback callback, ErrorCallback errorCallBack);
  /// The first report for an id calls back; later ones find nothing.
  void InvokeCallBack(std::uint32_t id, const Bytes& data);
  void InvokeErrorCallBack(std::uint32_t id, const QuenzaError& error);
  void ClearCallbacks(std::uint32_t id);

  /// Until the subscription is dropped or the route is removed.
  [[nodiscard]] Base::Subscription AddOnRouteEvent(const std::string& routeName, AnswerCallback callback);
  void RemoveOnRouteEvent(const std::string& routeName);
  /// As the route's event raises: a callback may unsubscribe, itself or another.
  void InvokeOnEvent(const std::string& route, const Bytes& msg);

  /// Fails every waiting request with "quenza exited".
  void Dispose();

 private:
  Base::Mutex mutex;
  std::map<std::uint32_t, AnswerCallback> callBackMap GUARDED_BY(mutex);
  std::map<std::uint32_t, ErrorCallback> errorCallBackMap GUARDED_BY(mutex);
  std::map<std::string, std::shared_ptr<Base::Event<const Bytes&>>, std::less<>> eventMap GUARDED_BY(mutex);
  std::uint32_t lastId GUARDED_BY(mutex);
  bool isDisposed GUARDED_BY(mutex) = false;
};

class IQuenzaClient {
 public:
  using StateChanged = Base::Event<QuenzaNetWorkState, std::optional<NetworkError>>;

  virtual ~IQuenzaClient() = default;

  [[nodiscard]] virtual StateChanged& NetWorkStateChangedEvent() = 0;
  [[nodiscard]] virtual QuenzaClientState State() = 0;
  /// Throws when the library refuses.
  virtual void Connect(const std::string& host, std::int32_t port, const HandshakeParameters& handshakeOpts) = 0;
  /// Throws, registering nothing, when the message can't be encoded. An answer that can't be decoded fails.
  virtual void Request(const std::string& route, const Encodable& msg, AnswerDecoder decode,
                       std::function<void(const AnswerBox&)> action,
                       std::function<void(const QuenzaError&)> errorAction, std::int32_t timeout) = 0;
  /// A push that can't be decoded is dropped. Until the subscription is dropped or the route is cleared.
  [[nodiscard]] virtual Base::Subscription OnRoute(const std::string& route, AnswerDecoder decode,
                                                   std::function<void(const AnswerBox&)> action) = 0;
  virtual void OffRoute(const std::string& route) = 0;
  virtual void Disconnect() = 0;
  virtual void Dispose() = 0;
};

/// One connection of the native library.
class QuenzaClient final : public IQuenzaClient,
                           public IQuenzaListener,
                           public std::enable_shared_from_this<QuenzaClient> {
 public:
  /// Without a dispatcher the main-queue one; without a binding the static one. The connection is TLS, checked against
  /// the certificate authority when one is named, else the system's trust store. Throws when the library makes no
  /// client.
  [[nodiscard]] static std::shared_ptr<QuenzaClient> Create(bool enableReconnect,
                                                            const std::optional<std::string>& certificateName,
                                                            std::int32_t connectionTimeout,
                                                            std::shared_ptr<IQuenzaQueueDispatcher> queueDispatcher,
                                                            std::shared_ptr<IQuenzaBinding> binding);
  ~QuenzaClient() override;

  [[nodiscard]] std::shared_ptr<ISerializerFactory> SerializerFactory() const;
  void SetSerializerFactory(std::shared_ptr<ISerializerFactory> factory);

  [[nodiscard]] StateChanged& NetWorkStateChangedEvent() override { return netWorkStateChanged; }
  [[nodiscard]] QuenzaClientState State() override;
  void Connect(const std::string& host, std::int32_t port, const HandshakeParameters& handshakeOpts) override;
  void Request(const std::string& route, const Encodable& msg, AnswerDecoder decode,
               std::function<void(const AnswerBox&)> action, std::function<void(const QuenzaError&)> errorAction,
               std::int32_t timeout) override;
  [[nodiscard]] Base::Subscription OnRoute(const std::string& route, AnswerDecoder decode,
                                           std::function<void(const AnswerBox&)> action) override;
  void OffRoute(const std::string& route) override { eventManager.RemoveOnRouteEvent(route); }
  void Disconnect() override;
  void Dispose() override;

  void OnRequestResponse(std::uint32_t requestId, const Bytes& body) override;
  void OnRequestError(std::uint32_t requestId, const QuenzaError& error) override;
  void OnNetworkEvent(QuenzaNetWorkState state, const std::optional<NetworkError>& error) override;
  void OnUserDefinedPush(const std::string& route, const Bytes& body) override;

  /// The handshake as the library takes it: a JSON object of texts, in the map's order.
  [[nodiscard]] static std::string HandshakeText(const HandshakeParameters& handshakeOpts);

 private:
  explicit QuenzaClient(std::shared_ptr<IQuenzaBinding> binding) : binding(std::move(binding)) {}

  [[nodiscard]] std::shared_ptr<IQuenzaSerializer> SerializerFor(bool isMessage);

  StateChanged netWorkStateChanged;
  mutable Base::Mutex mutex;
  std::shared_ptr<ISerializerFactory> serializerFactory GUARDED_BY(mutex);
  std::atomic<NativeClient> handle = nullptr;
  EventManager eventManager;
  std::atomic<bool> isDisposed = false;
  const std::shared_ptr<IQuenzaBinding> binding;
};

}  // namespace Quenza
