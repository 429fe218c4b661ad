#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "API/Core/Result.h"
#include "API/Metagame/MetagameRequests.h"
#include "base/Event.h"

namespace Corvana::Platform::Metagame {

/// The connection to the real-time game server. Parameters and answers are Protocol Buffers messages or anything that
/// base/JsonMapping.h maps; a record's keys go on the wire in snake case. Requests and Connect complete on the main
/// thread. The events and the subscriptions' callbacks come on the native client's thread; any thread may subscribe.
class IMetagameConnection {
 public:
  virtual ~IMetagameConnection() = default;

  [[nodiscard]] virtual bool IsConnected() const = 0;

  [[nodiscard]] virtual Base::Event<>& OnConnectedEvent() = 0;
  [[nodiscard]] virtual Base::Event<>& OnReconnectedEvent() = 0;
  [[nodiscard]] virtual Base::Event<>& OnKickedEvent() = 0;
  /// Without an error for a disconnection that the server or the app asked for.
  [[nodiscard]] virtual Base::Event<const MetagameConnectionError*>& OnDisconnectedEvent() = 0;
  [[nodiscard]] virtual Base::Event<const MetagameConnectionError&>& OnFailedToConnectEvent() = 0;

  /// Null until the app sets one.
  [[nodiscard]] virtual std::shared_ptr<IMetagameConnectionQueueServerErrorHandler> QueueServerErrorHandler() const = 0;
  virtual void SetQueueServerErrorHandler(std::shared_ptr<IMetagameConnectionQueueServerErrorHandler> handler) = 0;

  /// One request beside the queue. A server error is a MetagameServerError.
  template <class T, class P>
  [[nodiscard]] Engine::Task<Result<T>> Request(std::string route, P parameters) {
    return ResultOf<T>(SendOffQueue(
        std::move(route), [parameters = std::move(parameters)] { return Quenza::Encodable::Of(parameters); },
        DecoderOf<T>()));
  }

  /// Appends a request to the queue; `parameters` is called when it is sent.
  template <class T, class P>
  [[nodiscard]] std::pair<QueuedRequestMetadata, Engine::Task<Result<T>>> QueueRequest(
      std::string route, std::function<P()> parameters, QueuedRequestOptions options = {}) {
    auto [metadata, answer] = SendQueued(std::move(route), SourceOf(std::move(parameters)), DecoderOf<T>(), options);
    return {std::move(metadata), ResultOf<T>(std::move(answer))};
  }

  /// Of a queued or an independent request. Its caller hears nothing more.
  virtual void CancelQueuedRequest(std::int32_t requestIdentifier) = 0;

  /// Each push on the route is given to the callback until the subscription is dropped or the route is cleared; one
  /// that is not a T is dropped. A callback may unsubscribe. As with an event, dropping the subscription does not wait
  /// for a call that the native client's thread has already begun.
  template <class T>
  [[nodiscard]] Base::Subscription Subscribe(const std::string& route, std::function<void(const T&)> callback) {
    return SubscribeDecoded(route, DecoderOf<T>(), [callback = std::move(callback)](const AnswerBox& push) {
      callback(*static_cast<const T*>(push.get()));
    });
  }

  virtual void ClearRouteSubscriptions(const std::string& route) = 0;
  /// Drops the subscriptions of every route.
  virtual void ClearAllSubscriptions() = 0;

  /// Once the player is authenticated. Joins a connection that is being made, and succeeds at once when connected.
  /// A failure is a MetagameConnectionError.
  [[nodiscard]] virtual Engine::Task<Result<>> Connect() = 0;
  /// A forceful disconnection is reported through OnDisconnectedEvent, the other is not.
  virtual void Disconnect(bool isForceful) = 0;

 protected:
  virtual Engine::Task<Answer> SendOffQueue(std::string route, ParametersSource parameters, AnswerDecoder decode) = 0;
  virtual std::pair<QueuedRequestMetadata, Engine::Task<Answer>> SendQueued(std::string route,
                                                                            ParametersSource parameters,
                                                                            AnswerDecoder decode,
                                                                            QueuedRequestOptions options) = 0;
  virtual Base::Subscription SubscribeDecoded(const std::string& route, AnswerDecoder decode,
                                              IMetagameClient::Success callback) = 0;

 private:
  template <class T>
  static Engine::Task<Result<T>> ResultOf(Engine::Task<Answer> answer) {
    const auto [value, error] = co_await answer;
    if (error) co_return Result<T>::Error(MetagameServerError(*error));
    co_return Result<T>::Success(Unbox<T>(value));
  }
};

}  // namespace Corvana::Platform::Metagame
