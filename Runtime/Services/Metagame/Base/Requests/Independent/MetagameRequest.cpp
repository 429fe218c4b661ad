/*
 * Carries one request from the send to a single callback on the main thread. Execute sends it and
 * leads both outcomes into Deliver, Abandon brings in a failure from outside, and Deliver lets the
 * first outcome through. Cancel swaps the callbacks for ones that only log, which works because
 * Deliver looks the callback up when the main thread runs it, not when the answer arrives.
 */
#include "Runtime/Services/Metagame/Base/Requests/Independent/MetagameRequest.h"

#include "Runtime/Services/Metagame/MetagameError.h"
#include "base/Console.h"

namespace Corvana::Platform::Metagame {

MetagameRequest::MetagameRequest(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformLogger> logger,
                                 std::int32_t identifier, std::string route, ParametersSource parameters,
                                 AnswerDecoder decode, IMetagameClient::Success successCallback,
                                 IMetagameClient::Failure failureCallback)
    : RequestBase(identifier, std::move(route), std::move(parameters), std::move(decode)),
      threading(std::move(threading)),
      logger(std::move(logger)),
      successCallback(std::move(successCallback)),
      failureCallback(std::move(failureCallback)) {}

void MetagameRequest::Cancel() {
  cancelled = true;
  // Captures the logger alone: the request holds this callback, so a shared pointer to itself in
  // here would keep it alive forever.
  SetSuccessCallback([logger = logger](const AnswerBox&) { logger->LogDebug("Ignored canceled response."); });
  SetFailureCallback([logger = logger](const MetagameErrorPtr&) { logger->LogDebug("Ignored canceled error."); });
}

void MetagameRequest::Execute(IMetagameClient& client, RequestCompletion completion) {
  const auto self = shared_from_this();
  try {
    Send(
        client,
        [self, completion](const AnswerBox& answer) {
          self->Deliver(answer, nullptr);
          completion(nullptr);
        },
        [self, completion](const MetagameErrorPtr& error) {
          self->Deliver(nullptr, error);
          completion(error);
        });
  } catch (...) {
    // Making the parameters can throw before an answer is possible, so the caller's failure
    // callback is served here. The completion isn't called on this path; the rethrow tells whoever
    // called Execute.
    Deliver(nullptr,
            std::make_shared<MetagameError>("QZN-LIB-INT", Base::MessageOf(std::current_exception()), std::nullopt));
    throw;
  }
}

void MetagameRequest::Abandon(const MetagameErrorPtr& error) {
  if (!cancelled) Deliver(nullptr, error);
}

void MetagameRequest::Deliver(const AnswerBox& answer, const MetagameErrorPtr& error) {
  // The exchange returns the old value, so of two outcomes that race on different threads one sees
  // false and goes on.
  if (isAnswered.exchange(true)) return;
  threading
      ->Dispatch(
          [self = shared_from_this(), answer, error] {
            if (error) {
              // The getter copies the callback and releases the lock before the call, so a
              // callback may itself call Cancel or a setter. An empty callback is skipped.
              if (const auto failure = self->FailureCallback()) failure(error);
            } else if (const auto success = self->SuccessCallback()) {
              success(answer);
            }
          },
          DispatchOptions{.ThreadType = ThreadType::Main})
      .Forget();
}

IMetagameClient::Success MetagameRequest::SuccessCallback() const {
  const Base::MutexLock lock(mutex);
  return successCallback;
}

void MetagameRequest::SetSuccessCallback(IMetagameClient::Success callback) {
  const Base::MutexLock lock(mutex);
  successCallback = std::move(callback);
}

IMetagameClient::Failure MetagameRequest::FailureCallback() const {
  const Base::MutexLock lock(mutex);
  return failureCallback;
}

void MetagameRequest::SetFailureCallback(IMetagameClient::Failure callback) {
  const Base::MutexLock lock(mutex);
  failureCallback = std::move(callback);
}

}  // namespace Corvana::Platform::Metagame
