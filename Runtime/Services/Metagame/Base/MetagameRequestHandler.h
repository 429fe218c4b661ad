#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "API/Metagame/MetagameRequests.h"
#include "API/Threading/IPlatformThreading.h"
#include "base/Mutex.h"

namespace Corvana::Platform::Metagame {

class MetagameRequestFactory final : public IMetagameRequestFactory {
 public:
  MetagameRequestFactory(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger)
      : threading(std::move(threading)), logger(std::move(logger)) {}

  [[nodiscard]] std::shared_ptr<IMetagameQueueRequest> BuildRequest(std::string route, ParametersSource parameters,
                                                                    AnswerDecoder decode,
                                                                    IMetagameClient::Success success,
                                                                    IMetagameClient::Failure failure,
                                                                    QueuedRequestOptions options) override;
  [[nodiscard]] std::shared_ptr<IMetagameRequest> BuildRequest(std::string route, ParametersSource parameters,
                                                               AnswerDecoder decode, IMetagameClient::Success success,
                                                               IMetagameClient::Failure failure) override;
  [[nodiscard]] std::shared_ptr<IMetagameQueueTaskRequest> BuildTaskRequest(std::string route,
                                                                            ParametersSource parameters,
                                                                            AnswerDecoder decode,
                                                                            QueuedRequestOptions options) override;
  [[nodiscard]] std::shared_ptr<IMetagameTaskRequest> BuildTaskRequest(std::string route, ParametersSource parameters,
                                                                       AnswerDecoder decode) override;

 private:
  /// The first request of the process is 1.
  std::atomic<std::int32_t> counter = 0;
  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IPlatformLogger> logger;
};

/// The built-in policy: a failure disconnects, and a critical one also empties the queue.
class MetagameQueueServerErrorHandler final : public IMetagameQueueServerErrorHandler {
 public:
  using AbortCallback = std::function<void(const std::shared_ptr<IMetagameQueueRequest>&, const MetagameErrorPtr&)>;

  MetagameQueueServerErrorHandler(std::weak_ptr<IMetagameClientQueueWriteAccess> queue,
                                  std::shared_ptr<IPlatformThreading> threading,
                                  std::shared_ptr<IPlatformLogger> logger, AbortCallback abortCallback)
      : queue(std::move(queue)),
        logger(std::move(logger)),
        abortCallback(std::move(abortCallback)),
        threading(std::move(threading)) {}

  void HandleQueuedRequestFailed(const std::shared_ptr<IMetagameQueueRequest>& request,
                                 const MetagameErrorPtr& error) override;

  /// A code that does not end in three digits, one from 400 up, or one below with a message.
  [[nodiscard]] static bool IsCriticalError(const IMetagameError& error);

 private:
  const std::weak_ptr<IMetagameClientQueueWriteAccess> queue;
  const std::shared_ptr<IPlatformLogger> logger;
  const AbortCallback abortCallback;
  const std::shared_ptr<IPlatformThreading> threading;
};

/// An application's policy in place of the built-in one. It is told of every failure; a request that should not
/// handle its errors is then finished, so that the queue goes on.
class MetagameConnectionQueueServerErrorHandlerWrapper final : public IMetagameQueueServerErrorHandler {
 public:
  MetagameConnectionQueueServerErrorHandlerWrapper(std::shared_ptr<IMetagameConnectionQueueServerErrorHandler> handler,
                                                   std::weak_ptr<IMetagameClientQueueWriteAccess> queue)
      : handler(std::move(handler)), queue(std::move(queue)) {}

  void HandleQueuedRequestFailed(const std::shared_ptr<IMetagameQueueRequest>& request,
                                 const MetagameErrorPtr& error) override;

  [[nodiscard]] const std::shared_ptr<IMetagameConnectionQueueServerErrorHandler>& Handler() const { return handler; }

 private:
  const std::shared_ptr<IMetagameConnectionQueueServerErrorHandler> handler;
  const std::weak_ptr<IMetagameClientQueueWriteAccess> queue;
};

/// The queue and the independent requests. Any thread may call; answers come on the native client's thread. One lock
/// guards the queue and the table, and is never held while a request is sent or a policy runs.
class MetagameRequestHandler final : public IMetagameRequestHandler,
                                     public IMetagameClientQueueWriteAccess,
                                     public std::enable_shared_from_this<MetagameRequestHandler> {
 public:
  [[nodiscard]] static std::shared_ptr<MetagameRequestHandler> Create(std::shared_ptr<IMetagameClient> client,
                                                                      std::shared_ptr<IMetagameRequestFactory> factory,
                                                                      std::shared_ptr<IPlatformThreading> threading,
                                                                      std::shared_ptr<IPlatformLogger> logger,
                                                                      bool removeCanceledQueuedRequests);

  [[nodiscard]] std::shared_ptr<IMetagameQueueServerErrorHandler> QueueServerErrorHandler() const override;
  void SetQueueServerErrorHandler(std::shared_ptr<IMetagameQueueServerErrorHandler> handler) override;

  using IMetagameRequestHandler::Request;
  using IMetagameRequestHandler::RequestOffQueue;
  std::int32_t Request(std::string route, QueuedRequestOptions options, ParametersSource parameters,
                       AnswerDecoder decode, IMetagameClient::Success success,
                       IMetagameClient::Failure failure) override;
  [[nodiscard]] TaskRequest Request(std::string route, QueuedRequestOptions options, ParametersSource parameters,
                                    AnswerDecoder decode) override;
  [[nodiscard]] TaskRequest RequestOffQueue(std::string route, ParametersSource parameters,
                                            AnswerDecoder decode) override;
  std::int32_t RequestOffQueue(std::string route, ParametersSource parameters, AnswerDecoder decode,
                               IMetagameClient::Success success, IMetagameClient::Failure failure) override;

  void CancelRequest(std::int32_t index) override;
  void ClearAllRequests() override;
  /// Drops a head that has failed, sends the head unless it is out already, and every independent request that is not.
  void ResumeRequests() override;

  void FinishQueuedRequest(const IMetagameQueueRequest& request) override;
  void ResetQueue() override;

  /// Fails every request that waits, and from now on every new one, with "quenza exited".
  void Dispose();

 private:
  MetagameRequestHandler(std::shared_ptr<IMetagameClient> client, std::shared_ptr<IMetagameRequestFactory> factory,
                         std::shared_ptr<IPlatformLogger> logger, bool removeCanceledQueuedRequests);

  void AddRequestToQueue(const std::shared_ptr<IMetagameQueueRequest>& request);
  void TriggerNextQueuedRequest();
  void ExecuteQueued(const std::shared_ptr<IMetagameQueueRequest>& request);
  void QueuedAnswered(const std::shared_ptr<IMetagameQueueRequest>& request, const MetagameErrorPtr& error);
  void StartIndependent(const std::shared_ptr<IMetagameRequest>& request);
  /// Sends the independent request of that number if it still waits: in the table and not out.
  void ExecuteIndependent(std::int32_t identifier);
  /// The request of that number, now marked in flight, when it still waits; else null. Every send takes it here.
  [[nodiscard]] std::shared_ptr<IMetagameRequest> TakeWaitingIndependent(std::int32_t identifier) EXCLUDES(mutex);
  void IndependentAnswered(const std::shared_ptr<IMetagameRequest>& request, const MetagameErrorPtr& error);
  /// Runs `admit` under the lock, unless the handler is disposed: then the request fails with "quenza exited" instead,
  /// and the result is false. The check and the admission hold one lock, so that a Dispose on another thread can't
  /// come between them and empty a queue or a table that doesn't hold the request yet.
  template <class Admit>
  bool AdmitUnlessDisposed(const std::shared_ptr<IMetagameRequest>& request, Admit admit);

  const std::shared_ptr<IMetagameClient> client;
  const std::shared_ptr<IMetagameRequestFactory> factory;
  const std::shared_ptr<IPlatformLogger> logger;
  const bool removeCanceledQueuedRequests;

  mutable Base::Mutex mutex;
  std::shared_ptr<IMetagameQueueServerErrorHandler> queueServerErrorHandler GUARDED_BY(mutex);
  /// The head stays in the queue while it is out.
  std::deque<std::shared_ptr<IMetagameQueueRequest>> requestQueue GUARDED_BY(mutex);
  /// The identifier of the head while it is out, else 0.
  std::int32_t headInFlight GUARDED_BY(mutex) = 0;
  /// Whether the head has failed, and waits where it is until the next connection drops it.
  bool headFailed GUARDED_BY(mutex) = false;
  std::map<std::int32_t, std::shared_ptr<IMetagameRequest>> independentRequests GUARDED_BY(mutex);
  std::set<std::int32_t> independentInFlight GUARDED_BY(mutex);
  bool isDisposed GUARDED_BY(mutex) = false;
};

}  // namespace Corvana::Platform::Metagame
