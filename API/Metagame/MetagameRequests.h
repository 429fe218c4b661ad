#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "API/Metagame/IMetagameClient.h"

namespace Corvana::Platform::Metagame {

using RequestCompletion = std::function<void(const MetagameErrorPtr&)>;

class IMetagameRequestReadOnly {
 public:
  virtual ~IMetagameRequestReadOnly() = default;

  [[nodiscard]] virtual std::int32_t Identifier() const = 0;
  [[nodiscard]] virtual const std::string& Route() const = 0;
  /// "route (#7)".
  [[nodiscard]] std::string ToString() const { return Route() + " (#" + std::to_string(Identifier()) + ")"; }
};

class IMetagameRequest : public virtual IMetagameRequestReadOnly {
 public:
  /// The caller hears nothing more: a task ends as cancelled, and callbacks are silenced.
  virtual void Cancel() = 0;
  [[nodiscard]] virtual bool IsCancelled() const = 0;
  /// Makes the parameters and sends them. The completion hears the answer's error, or null, on the native client's
  /// thread. When making or encoding the parameters throws, the caller has that failure and the exception goes on.
  virtual void Execute(IMetagameClient& client, RequestCompletion completion) = 0;
  /// For a request that will never be sent or answered: the caller has the error. Nothing happens to a request that has
  /// been answered or cancelled.
  virtual void Abandon(const MetagameErrorPtr& error) = 0;
};

class IMetagameQueueRequest : public virtual IMetagameRequest {
 public:
  [[nodiscard]] virtual QueuedRequestOptions Options() const = 0;
  [[nodiscard]] bool ShouldHandleError() const { return Options().ShouldHandleError; }
};

class ITaskRequest {
 public:
  virtual ~ITaskRequest() = default;

  /// Completes on the main thread, once: with the answer, with the failure of making the parameters, or as cancelled.
  [[nodiscard]] virtual Engine::Task<Answer> GetAwaitable() const = 0;
};

class IMetagameTaskRequestReadOnly : public virtual IMetagameRequestReadOnly, public virtual ITaskRequest {};
class IMetagameTaskRequest : public virtual IMetagameRequest, public virtual IMetagameTaskRequestReadOnly {};
class IMetagameQueueTaskRequest : public virtual IMetagameQueueRequest, public virtual IMetagameTaskRequest {};

/// What an error policy may do to the queue.
class IMetagameClientQueueWriteAccess {
 public:
  virtual ~IMetagameClientQueueWriteAccess() = default;

  /// Removes the request when it is the head, and sends the next.
  virtual void FinishQueuedRequest(const IMetagameQueueRequest& request) = 0;
  /// Removes every request; their callers hear that they were cancelled.
  virtual void ResetQueue() = 0;
};

class IMetagameQueueServerErrorHandler {
 public:
  virtual ~IMetagameQueueServerErrorHandler() = default;

  virtual void HandleQueuedRequestFailed(const std::shared_ptr<IMetagameQueueRequest>& request,
                                         const MetagameErrorPtr& error) = 0;
};

class IMetagameRequestFactory {
 public:
  virtual ~IMetagameRequestFactory() = default;

  [[nodiscard]] virtual std::shared_ptr<IMetagameQueueRequest> BuildRequest(
      std::string route, ParametersSource parameters, AnswerDecoder decode, IMetagameClient::Success success,
      IMetagameClient::Failure failure, QueuedRequestOptions options) = 0;
  [[nodiscard]] virtual std::shared_ptr<IMetagameRequest> BuildRequest(std::string route, ParametersSource parameters,
                                                                       AnswerDecoder decode,
                                                                       IMetagameClient::Success success,
                                                                       IMetagameClient::Failure failure) = 0;
  [[nodiscard]] virtual std::shared_ptr<IMetagameQueueTaskRequest> BuildTaskRequest(std::string route,
                                                                                    ParametersSource parameters,
                                                                                    AnswerDecoder decode,
                                                                                    QueuedRequestOptions options) = 0;
  [[nodiscard]] virtual std::shared_ptr<IMetagameTaskRequest> BuildTaskRequest(std::string route,
                                                                               ParametersSource parameters,
                                                                               AnswerDecoder decode) = 0;
};

/// Queued requests go out one at a time, in order; independent ones at once. Callback forms answer on the main thread.
class IMetagameRequestHandler {
 public:
  using TaskRequest = std::shared_ptr<IMetagameTaskRequestReadOnly>;

  virtual ~IMetagameRequestHandler() = default;

  [[nodiscard]] virtual std::shared_ptr<IMetagameQueueServerErrorHandler> QueueServerErrorHandler() const = 0;
  virtual void SetQueueServerErrorHandler(std::shared_ptr<IMetagameQueueServerErrorHandler> handler) = 0;

  virtual std::int32_t Request(std::string route, QueuedRequestOptions options, ParametersSource parameters,
                               AnswerDecoder decode, IMetagameClient::Success success,
                               IMetagameClient::Failure failure) = 0;
  [[nodiscard]] virtual TaskRequest Request(std::string route, QueuedRequestOptions options,
                                            ParametersSource parameters, AnswerDecoder decode) = 0;
  [[nodiscard]] virtual TaskRequest RequestOffQueue(std::string route, ParametersSource parameters,
                                                    AnswerDecoder decode) = 0;
  virtual std::int32_t RequestOffQueue(std::string route, ParametersSource parameters, AnswerDecoder decode,
                                       IMetagameClient::Success success, IMetagameClient::Failure failure) = 0;

  virtual void CancelRequest(std::int32_t index) = 0;
  virtual void ClearAllRequests() = 0;
  virtual void ResumeRequests() = 0;

  // The typed callback forms.

  template <class T, class P>
  std::int32_t Request(std::string route, std::function<P()> parameters, std::function<void(const T&)> success,
                       IMetagameClient::Failure failure) {
    return Request(std::move(route), QueuedRequestOptions{}, std::move(parameters), std::move(success),
                   std::move(failure));
  }

  template <class T, class P>
  std::int32_t Request(std::string route, QueuedRequestOptions options, std::function<P()> parameters,
                       std::function<void(const T&)> success, IMetagameClient::Failure failure) {
    return Request(std::move(route), options, SourceOf(std::move(parameters)), DecoderOf<T>(),
                   Typed(std::move(success)), std::move(failure));
  }

  template <class T, class P>
  std::int32_t RequestOffQueue(std::string route, std::function<P()> parameters, std::function<void(const T&)> success,
                               IMetagameClient::Failure failure) {
    return RequestOffQueue(std::move(route), SourceOf(std::move(parameters)), DecoderOf<T>(), Typed(std::move(success)),
                           std::move(failure));
  }

 private:
  template <class T>
  static IMetagameClient::Success Typed(std::function<void(const T&)> success) {
    return [success = std::move(success)](const AnswerBox& answer) {
      if (success) success(Unbox<T>(answer));
    };
  }
};

}  // namespace Corvana::Platform::Metagame
