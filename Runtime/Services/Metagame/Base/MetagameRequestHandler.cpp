#include "Runtime/Services/Metagame/Base/MetagameRequestHandler.h"

#include <algorithm>
#include <regex>

#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Metagame/Base/Requests/Independent/MetagameRequest.h"
#include "Runtime/Services/Metagame/Base/Requests/MetagameTaskRequest.h"
#include "Runtime/Services/Metagame/MetagameError.h"
#include "base/Console.h"
#include "base/Lasting.h"

namespace Corvana::Platform::Metagame {
namespace {

const MetagameErrorPtr Canceled = std::make_shared<MetagameError>("QZN-LIB-INT", "Request canceled", std::nullopt);

std::string MetadataText(const std::optional<MetagameMetadata>& metadata) {
  std::string text;
  if (!metadata) return text;
  for (const auto& [key, value] : *metadata) text += (text.empty() ? "" : ", ") + key + ": " + value.ToString();
  return "{" + text + "}";
}

}  // namespace

std::shared_ptr<IMetagameQueueRequest> MetagameRequestFactory::BuildRequest(
    std::string route, ParametersSource parameters, AnswerDecoder decode, IMetagameClient::Success success,
    IMetagameClient::Failure failure, QueuedRequestOptions options) {
  return std::make_shared<MetagameQueueRequest>(threading, logger, ++counter, std::move(route), std::move(parameters),
                                                std::move(decode), options, std::move(success), std::move(failure));
}

std::shared_ptr<IMetagameRequest> MetagameRequestFactory::BuildRequest(std::string route, ParametersSource parameters,
                                                                       AnswerDecoder decode,
                                                                       IMetagameClient::Success success,
                                                                       IMetagameClient::Failure failure) {
  return std::make_shared<MetagameRequest>(threading, logger, ++counter, std::move(route), std::move(parameters),
                                           std::move(decode), std::move(success), std::move(failure));
}

std::shared_ptr<IMetagameQueueTaskRequest> MetagameRequestFactory::BuildTaskRequest(std::string route,
                                                                                    ParametersSource parameters,
                                                                                    AnswerDecoder decode,
                                                                                    QueuedRequestOptions options) {
  return std::make_shared<MetagameQueueTaskRequest>(++counter, std::move(route), std::move(parameters),
                                                    std::move(decode), options);
}

std::shared_ptr<IMetagameTaskRequest> MetagameRequestFactory::BuildTaskRequest(std::string route,
                                                                               ParametersSource parameters,
                                                                               AnswerDecoder decode) {
  return std::make_shared<MetagameTaskRequest>(++counter, std::move(route), std::move(parameters), std::move(decode));
}

void MetagameQueueServerErrorHandler::HandleQueuedRequestFailed(const std::shared_ptr<IMetagameQueueRequest>& request,
                                                                const MetagameErrorPtr& error) {
  const auto access = queue.lock();
  if (!access) return;
  if (!request->ShouldHandleError()) return access->FinishQueuedRequest(*request);
  if (IsCriticalError(*error)) {
    logger->LogWarning("<MetagameRequestHandler> Invalid queued request {0} in context. Invoking abort callback.",
                       request->ToString());
    access->ResetQueue();
  }
  threading
      ->Dispatch([abort = abortCallback, request, error] { abort(request, error); },
                 DispatchOptions{.ThreadType = ThreadType::Main})
      .Forget();
}

bool MetagameQueueServerErrorHandler::IsCriticalError(const IMetagameError& error) {
  // The policy runs on the native client's thread, which may fail a request to the end.
  static const Base::Lasting<std::regex> EndsInThreeDigits("[0-9]{3}$");
  const std::string code = error.Code();
  std::smatch found;
  if (!std::regex_search(code, found, *EndsInThreeDigits)) return true;
  if (std::stoi(found.str()) >= 400) return true;
  return !error.Message().empty();
}

void MetagameConnectionQueueServerErrorHandlerWrapper::HandleQueuedRequestFailed(
    const std::shared_ptr<IMetagameQueueRequest>& request, const MetagameErrorPtr& error) {
  // An application that took its policy away leaves the request where the error finds it.
  if (handler) {
    handler->HandleQueuedRequestFailure({request->Identifier(), request->Route(), request->Options()},
                                        MetagameServerError(*error));
  }
  if (request->ShouldHandleError()) return;
  if (const auto access = queue.lock()) access->FinishQueuedRequest(*request);
}

std::shared_ptr<MetagameRequestHandler> MetagameRequestHandler::Create(std::shared_ptr<IMetagameClient> client,
                                                                       std::shared_ptr<IMetagameRequestFactory> factory,
                                                                       std::shared_ptr<IPlatformThreading> threading,
                                                                       std::shared_ptr<IPlatformLogger> logger,
                                                                       bool removeCanceledQueuedRequests) {
  const std::shared_ptr<MetagameRequestHandler> handler(
      new MetagameRequestHandler(client, std::move(factory), logger, removeCanceledQueuedRequests));
  const std::weak_ptr<IMetagameClient> weakClient = client;
  handler->SetQueueServerErrorHandler(std::make_shared<MetagameQueueServerErrorHandler>(
      handler, std::move(threading), std::move(logger),
      [weakClient](const std::shared_ptr<IMetagameQueueRequest>&, const MetagameErrorPtr&) {
        if (const auto abandoned = weakClient.lock()) abandoned->ForceDisconnect();
      }));
  return handler;
}

MetagameRequestHandler::MetagameRequestHandler(std::shared_ptr<IMetagameClient> client,
                                               std::shared_ptr<IMetagameRequestFactory> factory,
                                               std::shared_ptr<IPlatformLogger> logger,
                                               bool removeCanceledQueuedRequests)
    : client(std::move(client)),
      factory(std::move(factory)),
      logger(std::move(logger)),
      removeCanceledQueuedRequests(removeCanceledQueuedRequests) {}

std::shared_ptr<IMetagameQueueServerErrorHandler> MetagameRequestHandler::QueueServerErrorHandler() const {
  const Base::MutexLock lock(mutex);
  return queueServerErrorHandler;
}

void MetagameRequestHandler::SetQueueServerErrorHandler(std::shared_ptr<IMetagameQueueServerErrorHandler> handler) {
  const Base::MutexLock lock(mutex);
  queueServerErrorHandler = std::move(handler);
}

std::int32_t MetagameRequestHandler::Request(std::string route, QueuedRequestOptions options,
                                             ParametersSource parameters, AnswerDecoder decode,
                                             IMetagameClient::Success success, IMetagameClient::Failure failure) {
  const auto request = factory->BuildRequest(std::move(route), std::move(parameters), std::move(decode),
                                             std::move(success), std::move(failure), options);
  AddRequestToQueue(request);
  return request->Identifier();
}

IMetagameRequestHandler::TaskRequest MetagameRequestHandler::Request(std::string route, QueuedRequestOptions options,
                                                                     ParametersSource parameters,
                                                                     AnswerDecoder decode) {
  const auto request = factory->BuildTaskRequest(std::move(route), std::move(parameters), std::move(decode), options);
  AddRequestToQueue(request);
  return request;
}

IMetagameRequestHandler::TaskRequest MetagameRequestHandler::RequestOffQueue(std::string route,
                                                                             ParametersSource parameters,
                                                                             AnswerDecoder decode) {
  const auto request = factory->BuildTaskRequest(std::move(route), std::move(parameters), std::move(decode));
  StartIndependent(request);
  return request;
}

std::int32_t MetagameRequestHandler::RequestOffQueue(std::string route, ParametersSource parameters,
                                                     AnswerDecoder decode, IMetagameClient::Success success,
                                                     IMetagameClient::Failure failure) {
  const auto request = factory->BuildRequest(std::move(route), std::move(parameters), std::move(decode),
                                             std::move(success), std::move(failure));
  StartIndependent(request);
  return request->Identifier();
}

template <class Admit>
bool MetagameRequestHandler::AdmitUnlessDisposed(const std::shared_ptr<IMetagameRequest>& request, Admit admit) {
  {
    const Base::MutexLock lock(mutex);
    if (!isDisposed) {
      admit();
      return true;
    }
  }
  request->Abandon(ExitedError());
  return false;
}

void MetagameRequestHandler::AddRequestToQueue(const std::shared_ptr<IMetagameQueueRequest>& request) {
  bool wasEmpty = false;
  std::size_t size = 0;
  const bool isAdmitted = AdmitUnlessDisposed(request, [&]() REQUIRES(mutex) {
    wasEmpty = requestQueue.empty();
    requestQueue.push_back(request);
    size = requestQueue.size();
  });
  if (!isAdmitted) return;
  logger->LogDebug("<MetagameRequestHandler> Add new request on route {0}. Queue size: {1}.", request->Route(), size);
  if (wasEmpty) TriggerNextQueuedRequest();
}

void MetagameRequestHandler::TriggerNextQueuedRequest() {
  // A request that is sure to be refused waits for the next connection instead.
  const bool isConnected = client->IsConnected();
  std::size_t removed = 0;
  std::shared_ptr<IMetagameQueueRequest> head;
  {
    const Base::MutexLock lock(mutex);
    while (removeCanceledQueuedRequests && !requestQueue.empty() && requestQueue.front()->IsCancelled()) {
      requestQueue.pop_front();
      headInFlight = 0;
      headFailed = false;
      ++removed;
    }
    // A head that has failed waits where it is, also for a call that began before it failed.
    if (!requestQueue.empty() && isConnected && !headFailed && headInFlight != requestQueue.front()->Identifier()) {
      head = requestQueue.front();
      headInFlight = head->Identifier();
    }
  }
  for (std::size_t i = 0; i < removed; ++i) logger->LogDebug("<MetagameRequestHandler> Removing cancelled request.");
  if (!head) return;
  logger->LogDebug("<MetagameRequestHandler> Triggered new request.");
  ExecuteQueued(head);
}

void MetagameRequestHandler::ExecuteQueued(const std::shared_ptr<IMetagameQueueRequest>& request) {
  logger->LogDebug("<MetagameRequestHandler> Requesting {0}", request->ToString());
  try {
    request->Execute(*client, Weakly(weak_from_this(), &MetagameRequestHandler::QueuedAnswered, request));
  } catch (...) {
    // The caller has the failure; the queue goes on without the request.
    logger->LogWarning(std::current_exception(), "<MetagameRequestHandler> Request {0} could not be sent.",
                       request->ToString());
    FinishQueuedRequest(*request);
  }
}

void MetagameRequestHandler::QueuedAnswered(const std::shared_ptr<IMetagameQueueRequest>& request,
                                            const MetagameErrorPtr& error) {
  if (!error) return FinishQueuedRequest(*request);
  std::shared_ptr<IMetagameQueueServerErrorHandler> policy;
  {
    const Base::MutexLock lock(mutex);
    // What the disposal abandons is nobody's to handle.
    if (isDisposed) return;
    if (!requestQueue.empty() && requestQueue.front()->Identifier() == request->Identifier()) {
      headInFlight = 0;
      headFailed = true;
    }
    policy = queueServerErrorHandler;
  }
  policy->HandleQueuedRequestFailed(request, error);
}

void MetagameRequestHandler::FinishQueuedRequest(const IMetagameQueueRequest& request) {
  enum class Found { Nowhere, Head, Behind } found = Found::Nowhere;
  std::size_t size = 0;
  {
    const Base::MutexLock lock(mutex);
    if (!requestQueue.empty() && requestQueue.front()->Identifier() == request.Identifier()) {
      requestQueue.pop_front();
      headInFlight = 0;
      headFailed = false;
      found = Found::Head;
    } else if (std::ranges::any_of(requestQueue,
                                   [&](const auto& queued) { return queued->Identifier() == request.Identifier(); })) {
      found = Found::Behind;
    }
    size = requestQueue.size();
  }
  switch (found) {
    case Found::Nowhere:
      return logger->LogDebug("<MetagameRequestHandler> FinishQueuedRequest called for a non-existent request {0}.",
                              request.ToString());
    case Found::Behind:
      return logger->LogWarning("<MetagameRequestHandler> {0} is not in the head of the queue and cannot be finished.",
                                request.ToString());
    case Found::Head:
      logger->LogDebug(
          "<MetagameRequestHandler> Finished queued request response {0}. Clean corresponding request. Queue size: "
          "{1}.",
          request.ToString(), size);
      return TriggerNextQueuedRequest();
  }
}

void MetagameRequestHandler::StartIndependent(const std::shared_ptr<IMetagameRequest>& request) {
  std::size_t size = 0;
  const bool isAdmitted = AdmitUnlessDisposed(request, [&]() REQUIRES(mutex) {
    independentRequests[request->Identifier()] = request;
    size = independentRequests.size();
  });
  if (!isAdmitted) return;
  logger->LogDebug("<MetagameRequestHandler> Start new request {0}. List size: {1}.", request->ToString(), size);
  if (client->IsConnected()) ExecuteIndependent(request->Identifier());
}

std::shared_ptr<IMetagameRequest> MetagameRequestHandler::TakeWaitingIndependent(std::int32_t identifier) {
  const Base::MutexLock lock(mutex);
  // One that was answered, failed or abandoned has left the table, and one that is out is in flight.
  const auto found = independentRequests.find(identifier);
  if (found == independentRequests.end() || !independentInFlight.insert(identifier).second) return nullptr;
  return found->second;
}

void MetagameRequestHandler::ExecuteIndependent(std::int32_t identifier) {
  const auto request = TakeWaitingIndependent(identifier);
  if (!request) return;
  logger->LogDebug("<MetagameRequestHandler> Requesting {0}", request->ToString());
  try {
    request->Execute(*client, Weakly(weak_from_this(), &MetagameRequestHandler::IndependentAnswered, request));
  } catch (...) {
    logger->LogWarning(std::current_exception(), "<MetagameRequestHandler> Request {0} could not be sent.",
                       request->ToString());
    const Base::MutexLock lock(mutex);
    independentRequests.erase(request->Identifier());
    independentInFlight.erase(request->Identifier());
  }
}

void MetagameRequestHandler::IndependentAnswered(const std::shared_ptr<IMetagameRequest>& request,
                                                 const MetagameErrorPtr& error) {
  if (error) {
    logger->LogWarning("<MetagameRequestHandler> Request {0} failed. Error code: {1}, message: {2}. Response:\n{3}\n",
                       request->ToString(), error->Code(), error->Message(), MetadataText(error->Metadata()));
  }
  std::size_t size = 0;
  {
    const Base::MutexLock lock(mutex);
    independentRequests.erase(request->Identifier());
    independentInFlight.erase(request->Identifier());
    size = independentRequests.size();
  }
  logger->LogDebug(
      "<MetagameRequestHandler> Received independent request response {0}. Clean corresponding request. List size: "
      "{1}.",
      request->ToString(), size);
}

void MetagameRequestHandler::CancelRequest(std::int32_t index) {
  std::shared_ptr<IMetagameRequest> independent;
  std::shared_ptr<IMetagameQueueRequest> queued;
  bool isHead = false;
  bool isFailedHead = false;
  {
    const Base::MutexLock lock(mutex);
    if (const auto found = independentRequests.find(index); found != independentRequests.end()) {
      independent = found->second;
    } else if (const auto inQueue = std::ranges::find_if(
                   requestQueue, [index](const auto& request) { return request->Identifier() == index; });
               inQueue != requestQueue.end()) {
      queued = *inQueue;
      isHead = inQueue == requestQueue.begin();
      isFailedHead = isHead && headFailed;
    }
  }
  if (independent) {
    logger->LogDebug("<MetagameRequestHandler> canceled independent request: {0}.", independent->ToString());
    return independent->Cancel();
  }
  if (!queued) {
    return logger->LogWarning(
        "MetagameRequestHandler attempted to cancel request with identifier '{0}' but it wasn't found.", index);
  }
  queued->Cancel();
  logger->LogDebug("<MetagameRequestHandler> Canceled queued request: {0}.", queued->ToString());
  // A head that has failed waits for nothing but its removal.
  if (!isHead || (!removeCanceledQueuedRequests && !isFailedHead)) return;
  std::size_t size = 0;
  {
    const Base::MutexLock lock(mutex);
    if (requestQueue.empty() || requestQueue.front() != queued) return;
    requestQueue.pop_front();
    headInFlight = 0;
    headFailed = false;
    size = requestQueue.size();
  }
  logger->LogDebug("<MetagameRequestHandler> Removed canceled request from the queue: {0}. Queue size: {1}.",
                   queued->ToString(), size);
  TriggerNextQueuedRequest();
}

void MetagameRequestHandler::ResetQueue() {
  std::deque<std::shared_ptr<IMetagameQueueRequest>> removed;
  {
    const Base::MutexLock lock(mutex);
    removed = std::exchange(requestQueue, {});
    headInFlight = 0;
    headFailed = false;
  }
  for (const auto& request : removed) request->Abandon(Canceled);
}

void MetagameRequestHandler::ClearAllRequests() {
  std::map<std::int32_t, std::shared_ptr<IMetagameRequest>> independents;
  {
    const Base::MutexLock lock(mutex);
    independents = std::exchange(independentRequests, {});
    independentInFlight.clear();
  }
  ResetQueue();
  for (const auto& [id, request] : independents) request->Abandon(Canceled);
}

void MetagameRequestHandler::ResumeRequests() {
  if (client->IsConnected()) {
    // Its caller has the failure, so the new connection must not have the server perform it after all.
    const Base::MutexLock lock(mutex);
    if (headFailed && !requestQueue.empty()) {
      requestQueue.pop_front();
      headFailed = false;
    }
  }
  TriggerNextQueuedRequest();
  std::vector<std::int32_t> independents;
  {
    const Base::MutexLock lock(mutex);
    for (const auto& [id, request] : independentRequests) independents.push_back(id);
  }
  if (!client->IsConnected()) return;
  for (const std::int32_t id : independents) ExecuteIndependent(id);
}

void MetagameRequestHandler::Dispose() {
  std::deque<std::shared_ptr<IMetagameQueueRequest>> queued;
  std::map<std::int32_t, std::shared_ptr<IMetagameRequest>> independents;
  {
    const Base::MutexLock lock(mutex);
    isDisposed = true;
    queued = std::exchange(requestQueue, {});
    independents = std::exchange(independentRequests, {});
    independentInFlight.clear();
    headInFlight = 0;
  }
  for (const auto& request : queued) request->Abandon(ExitedError());
  for (const auto& [id, request] : independents) request->Abandon(ExitedError());
}

}  // namespace Corvana::Platform::Metagame
