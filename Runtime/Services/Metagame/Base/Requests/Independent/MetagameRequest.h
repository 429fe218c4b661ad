/*
 * Declares the callback kind of request and its queued variant. The two atomic flags do separate
 * work: one records the cancel, the other that an outcome was taken. The callbacks can be replaced
 * from any thread until the outcome is run, so they sit behind the mutex.
 */
#pragma once

#include <memory>

#include "API/Logging/IPlatformLogger.h"
#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Services/Metagame/Base/Requests/RequestBase.h"
#include "base/Mutex.h"

namespace Corvana::Platform::Metagame {

/// A request that answers through callbacks, on the main thread, at most once and never after a cancel.
class MetagameRequest : public RequestBase, public std::enable_shared_from_this<MetagameRequest> {
 public:
  MetagameRequest(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger,
                  std::int32_t identifier, std::string route, ParametersSource parameters, AnswerDecoder decode,
                  IMetagameClient::Success successCallback, IMetagameClient::Failure failureCallback);

  // Doesn't recall what was sent: the answer to a request that is out still arrives and its
  // completion still runs, but the caller's callbacks are gone by then.
  void Cancel() override;
  [[nodiscard]] bool IsCancelled() const override { return cancelled; }
  void Execute(IMetagameClient& client, RequestCompletion completion) override;
  // Ends a request from outside, with no completion to call. It does nothing after a cancel.
  void Abandon(const MetagameErrorPtr& error) override;

  [[nodiscard]] IMetagameClient::Success SuccessCallback() const;
  void SetSuccessCallback(IMetagameClient::Success callback);
  [[nodiscard]] IMetagameClient::Failure FailureCallback() const;
  void SetFailureCallback(IMetagameClient::Failure callback);

 private:
  /// Hands the outcome to the callback that is current when the main thread runs it; only the first outcome counts.
  void Deliver(const AnswerBox& answer, const MetagameErrorPtr& error);

  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IPlatformLogger> logger;
  mutable Base::Mutex mutex;
  IMetagameClient::Success successCallback GUARDED_BY(mutex);
  IMetagameClient::Failure failureCallback GUARDED_BY(mutex);
  std::atomic<bool> cancelled = false;
  // Set by the first outcome and never reset, so one object serves one send.
  std::atomic<bool> isAnswered = false;
};

// Adds the queue's options to a callback request. Sending, delivery and the single outcome are
// inherited unchanged.
class MetagameQueueRequest final : public MetagameRequest, public QueuedOptions {
 public:
  MetagameQueueRequest(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger,
                       std::int32_t identifier, std::string route, ParametersSource parameters, AnswerDecoder decode,
                       QueuedRequestOptions options, IMetagameClient::Success successCallback,
                       IMetagameClient::Failure failureCallback)
      : MetagameRequest(std::move(threading), std::move(logger), identifier, std::move(route), std::move(parameters),
                        std::move(decode), std::move(successCallback), std::move(failureCallback)),
        QueuedOptions(options) {}

  void Cancel() override {
    MetagameRequest::Cancel();
    // From here on Options() reports ShouldHandleError as false, even if the request was built
    // with true.
    StopHandlingErrors();
  }
};

}  // namespace Corvana::Platform::Metagame
