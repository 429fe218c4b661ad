#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "API/Account/PlayerAccount.h"
#include "API/Metagame/MetagameConnectionOptions.h"
#include "API/Metagame/MetagameErrors.h"
#include "API/Metagame/Quenza.h"
#include "base/Event.h"
#include "engine/tasks/Task.h"

// The layers under the real-time connection. A request's parameters and its answer cross them without their types:
// the typed operations are thin templates over the untyped ones.
namespace Corvana::Platform::Metagame {

/// A decoded answer of the type that the caller asked for; null for a failed request.
using AnswerBox = std::shared_ptr<const void>;
/// Decodes answer bytes; throws when they are not of the caller's type.
struct AnswerDecoder {
  /// Whether the type is a Protocol Buffers message, which a push's serializer depends on.
  bool IsMessage = false;
  std::function<AnswerBox(const Quenza::IQuenzaSerializer&, std::span<const std::uint8_t>)> Decode{};

  AnswerBox operator()(const Quenza::IQuenzaSerializer& serializer, std::span<const std::uint8_t> bytes) const {
    return Decode(serializer, bytes);
  }
};
/// Of a request whose answer has been decoded, or that failed.
using Answer = std::pair<AnswerBox, MetagameErrorPtr>;
/// Gives a request's parameters when it is sent. It may throw.
using ParametersSource = std::function<Quenza::Encodable()>;

template <class T>
[[nodiscard]] AnswerDecoder DecoderOf() {
  return {Quenza::ProtobufMessage<T>,
          [](const Quenza::IQuenzaSerializer& serializer, std::span<const std::uint8_t> bytes) -> AnswerBox {
            return std::make_shared<const T>(serializer.Decode<T>(bytes));
          }};
}

/// The answer, or T's empty value.
template <class T>
[[nodiscard]] T Unbox(const AnswerBox& answer) {
  return answer ? *static_cast<const T*>(answer.get()) : T{};
}

template <class P>
[[nodiscard]] ParametersSource SourceOf(std::function<P()> parameters) {
  return [parameters = std::move(parameters)] { return Quenza::Encodable::Of(parameters()); };
}

class IMetagameClient;

/// Where a client's status changes go. Called on the native client's thread.
class IMetagameClientStatusHandler {
 public:
  virtual ~IMetagameClientStatusHandler() = default;

  virtual void OnConnected(IMetagameClient& client) = 0;
  virtual void OnFailedToConnect(IMetagameClient& client, const Quenza::NetworkError& error) = 0;
  virtual void OnReconnected(IMetagameClient& client) = 0;
  virtual void OnDisconnected(IMetagameClient& client, const std::optional<Quenza::NetworkError>& error) = 0;
  virtual void OnKicked(IMetagameClient& client) = 0;
};

class NullMetagameClientStatusHandler final : public IMetagameClientStatusHandler {
 public:
  /// Nothing raises it.
  Base::Event<IMetagameClient*, std::optional<Quenza::NetworkError>> Disconnected;

  void OnConnected(IMetagameClient& /*client*/) override {}
  void OnFailedToConnect(IMetagameClient& /*client*/, const Quenza::NetworkError& /*error*/) override {}
  void OnReconnected(IMetagameClient& /*client*/) override {}
  void OnDisconnected(IMetagameClient& /*client*/, const std::optional<Quenza::NetworkError>& /*error*/) override {}
  void OnKicked(IMetagameClient& /*client*/) override {}
};

/// One game server's connection. Any thread may call; requests answer on the native client's thread.
class IMetagameClient {
 public:
  using Success = std::function<void(const AnswerBox&)>;
  using Failure = std::function<void(const MetagameErrorPtr&)>;

  virtual ~IMetagameClient() = default;

  /// Never null. The client holds it weakly.
  [[nodiscard]] virtual std::shared_ptr<IMetagameClientStatusHandler> StatusHandler() const = 0;
  virtual void SetStatusHandler(const std::shared_ptr<IMetagameClientStatusHandler>& handler) = 0;

  /// Answers through one of the callbacks, once. Throws what encoding the parameters throws.
  virtual void Request(const std::string& route, const Quenza::Encodable& parameters, AnswerDecoder decode,
                       Success success, Failure failure) = 0;

  /// The same as a task, completed on the native client's thread.
  [[nodiscard]] Engine::Task<Answer> Request(const std::string& route, const Quenza::Encodable& parameters,
                                             AnswerDecoder decode) {
    const Engine::CompletionSource<Answer> source;
    Request(
        route, parameters, std::move(decode),
        [source](const AnswerBox& answer) { source.TrySetResult({answer, nullptr}); },
        [source](const MetagameErrorPtr& error) { source.TrySetResult({nullptr, error}); });
    return source.GetTask();
  }

  /// Each push on the route is decoded and handed to the callback, until the subscription is dropped or the route
  /// unsubscribed; one that is not of the type is dropped.
  [[nodiscard]] virtual Base::Subscription Subscribe(const std::string& route, AnswerDecoder decode,
                                                     Success callback) = 0;
  /// Drops every subscription of the route.
  virtual void Unsubscribe(const std::string& route) = 0;

  [[nodiscard]] virtual bool IsConnected() const = 0;
  [[nodiscard]] bool IsDisconnected() const { return !IsConnected(); }

  /// With fresh credentials from Account. The outcome comes to the status handler. Throws when the native client
  /// refuses to connect.
  virtual void Connect() = 0;
  virtual void Reconnect() = 0;
  /// Reports nothing.
  virtual void Disconnect() = 0;
  /// Reported as a disconnection.
  virtual void ForceDisconnect() = 0;
  virtual void ClearCallbacks() = 0;
  /// Fails every request that waits for its answer. Afterwards the client does nothing.
  virtual void Destroy() = 0;

  [[nodiscard]] virtual std::optional<PlayerAccount> Account() const = 0;
  virtual void SetAccount(std::optional<PlayerAccount> account) = 0;
};

}  // namespace Corvana::Platform::Metagame
