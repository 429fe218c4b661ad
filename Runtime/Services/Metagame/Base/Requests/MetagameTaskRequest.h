/*
 * Declares the awaitable kind of request and its queued variant. An answer or an error ends the
 * task with a result, while a cancel ends it as cancelled and a failure to send ends it with the
 * exception.
 */
#pragma once

#include <memory>

#include "Runtime/Services/Metagame/Base/Requests/RequestBase.h"

namespace Corvana::Platform::Metagame {

/// A request whose caller awaits its answer. Whoever waited on the main thread resumes there.
class MetagameTaskRequest : public RequestBase, public virtual IMetagameTaskRequest {
 public:
  MetagameTaskRequest(std::int32_t identifier, std::string route, ParametersSource parameters, AnswerDecoder decode)
      : RequestBase(identifier, std::move(route), std::move(parameters), std::move(decode)) {}

  void Cancel() override;
  [[nodiscard]] bool IsCancelled() const override { return cancelled; }
  void Execute(IMetagameClient& client, RequestCompletion completion) override;
  // The error is the second half of the result, so the awaiting code must look there and not
  // expect a throw.
  void Abandon(const MetagameErrorPtr& error) override { taskSource.TrySetResult({nullptr, error}); }
  [[nodiscard]] Engine::Task<Answer> GetAwaitable() const override { return taskSource.GetTask(); }

 private:
  Engine::CompletionSource<Answer> taskSource;
  std::atomic<bool> cancelled = false;
};

// The virtual bases give the task and queue interfaces one shared request base, so Identifier()
// and Cancel() aren't ambiguous.
class MetagameQueueTaskRequest final : public MetagameTaskRequest,
                                       public QueuedOptions,
                                       public virtual IMetagameQueueTaskRequest {
 public:
  MetagameQueueTaskRequest(std::int32_t identifier, std::string route, ParametersSource parameters,
                           AnswerDecoder decode, QueuedRequestOptions options)
      : MetagameTaskRequest(identifier, std::move(route), std::move(parameters), std::move(decode)),
        QueuedOptions(options) {}

  // The task is cancelled first; Options() then reports ShouldHandleError as false.
  void Cancel() override {
    MetagameTaskRequest::Cancel();
    StopHandlingErrors();
  }
};

}  // namespace Corvana::Platform::Metagame
