/*
 * Turns the sign-in state and the client's status callbacks into one awaitable Connect, and keeps
 * the request handler in step with the connection. Connect waits for a running sign-in, then
 * Attempt starts a connect or joins the pending one. That pending source is settled by whatever
 * comes first: a status callback, a refusal, Disconnect or Dispose. Status callbacks raise their
 * event, then settle the pending connect, then resume or clear requests where that applies. The
 * mutex guards the pending connect, the sign-in waits and the disposed flag, and no event is
 * raised under it.
 */
#include "Runtime/Services/Metagame/MetagameConnection.h"

#include <stdexcept>

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Account/SignInWatch.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Metagame/Base/MetagameClient.h"
#include "Runtime/Services/Metagame/Base/MetagameRequestHandler.h"
#include "engine/tasks/Async.h"

namespace Corvana::Platform {
namespace {

using Metagame::MetagameConnectionError;

constexpr auto NotAuthenticated = "Could not connect to Metagame server because client is not authenticated.";
constexpr auto AuthenticationFailed = "Could not connect to Metagame server because authentication failed.";
constexpr auto Closed = "Could not connect to Metagame server because the connection was closed.";
constexpr auto Kicked = "Could not connect to Metagame server because the client was kicked.";
constexpr auto Disposed = "Could not connect to Metagame server because the connection was disposed.";

MetagameConnectionError ErrorOf(const Quenza::NetworkError& error) { return {error.Error, error.Description}; }

}  // namespace

std::shared_ptr<MetagameConnection> MetagameConnection::Create(
    std::shared_ptr<IPlatformAccountManagerInternal> accountManager, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
    std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger,
    std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformTelemetry> telemetry,
    Metagame::MetagameConnectionOptions options, std::shared_ptr<::Quenza::IQuenzaBinding> binding) {
  IPlatformMetrics& metrics = telemetry->Metrics();
  const auto histogram = metrics.CreateHistogram("corvana.platform.sdk.metagame.request_duration",
                                                 "Metagame request duration in milliseconds", "ms");
  const auto clientOptions = std::make_shared<Metagame::MetagameClientOptions>(ToMetagameClientOptions(options));
  Metagame::MetagameClientBuilder builder(clientOptions, std::move(deviceInfo), std::move(identification), logger,
                                          histogram);
  // A null binding leaves the builder's own value in place.
  if (binding) builder.QuenzaBinding = std::move(binding);
  const auto client = builder.Build();
  const auto factory = std::make_shared<Metagame::MetagameRequestFactory>(threading, logger);
  const auto handler = Metagame::MetagameRequestHandler::Create(client, factory, threading, logger,
                                                                options.RemoveCanceledQueuedRequests);

  // The logger and the options are moved from here on, so whatever reads the parameters comes
  // before this.
  const std::shared_ptr<MetagameConnection> connection(
      new MetagameConnection(std::move(accountManager), std::move(logger), std::move(options)));
  connection->client = client;
  connection->requestHandler = handler;
  // Set only when one is given, so that otherwise the request handler keeps the policy it has.
  if (const auto& custom = connection->options.CustomQueueServerErrorHandler) {
    connection->SetQueueServerErrorHandler(custom);
  }
  // Needs the client assigned above and a shared_ptr that already owns the connection, because it
  // calls shared_from_this(). The constructor could offer neither.
  connection->SetupStatusHandler();
  connection->disconnectionsCounter =
      metrics.CreateCounter("corvana.platform.sdk.metagame.disconnections", "Number of metagame disconnections", "");
  return connection;
}

MetagameConnection::MetagameConnection(std::shared_ptr<IPlatformAccountManagerInternal> accountManager,
                                       std::shared_ptr<IPlatformLogger> logger,
                                       Metagame::MetagameConnectionOptions options)
    : accountManager(std::move(accountManager)), logger(std::move(logger)), options(std::move(options)) {}

void MetagameConnection::SetupStatusHandler() {
  client->SetStatusHandler(shared_from_this());
  const auto log = logger;
  // The log handlers capture the logger and plain values, never the connection, which stores these
  // subscriptions and would otherwise keep itself alive.
  logSubscriptions.push_back(onConnected.Subscribe([log, host = options.Host, port = options.Port] {
    log->LogInfo("MetagameConnection connected to host '{0}' on port '{1}'.", host, port);
  }));
  // A null error means that the connection ended without one.
  logSubscriptions.push_back(onDisconnected.Subscribe([log](const MetagameConnectionError* error) {
    if (error) return log->LogInfo("MetagameConnection disconnected from server due to error: {0}.", error->ToString());
    log->LogInfo("MetagameConnection disconnected from server.");
  }));
  logSubscriptions.push_back(onKicked.Subscribe([log] { log->LogInfo("MetagameConnection kicked from server."); }));
  logSubscriptions.push_back(
      onReconnected.Subscribe([log] { log->LogInfo("MetagameConnection reconnected to server."); }));
  logSubscriptions.push_back(onFailedToConnect.Subscribe([log](const MetagameConnectionError& error) {
    log->LogInfo("MetagameConnection failed to connected due to error: {0}.", error.ToString());
  }));
}

bool MetagameConnection::IsConnected() const { return client->IsConnected(); }

std::shared_ptr<Metagame::IMetagameConnectionQueueServerErrorHandler> MetagameConnection::QueueServerErrorHandler()
    const {
  // Kept once, in the policy that the queue runs, so that what the getter says is what is told.
  const auto wrapper = std::dynamic_pointer_cast<Metagame::MetagameConnectionQueueServerErrorHandlerWrapper>(
      requestHandler->QueueServerErrorHandler());
  // The cast gives null for a policy that isn't the wrapper, such as the built-in one, so the
  // getter then returns null.
  return wrapper ? wrapper->Handler() : nullptr;
}

void MetagameConnection::SetQueueServerErrorHandler(
    std::shared_ptr<Metagame::IMetagameConnectionQueueServerErrorHandler> handler) {
  // The wrapper takes the request handler as a weak pointer. The handler owns the wrapper, so a
  // strong one would be a cycle.
  requestHandler->SetQueueServerErrorHandler(
      std::make_shared<Metagame::MetagameConnectionQueueServerErrorHandlerWrapper>(std::move(handler), requestHandler));
}

Engine::Task<Metagame::Answer> MetagameConnection::SendOffQueue(std::string route,
                                                                Metagame::ParametersSource parameters,
                                                                Metagame::AnswerDecoder decode) {
  return requestHandler->RequestOffQueue(std::move(route), std::move(parameters), std::move(decode))->GetAwaitable();
}

std::pair<Metagame::QueuedRequestMetadata, Engine::Task<Metagame::Answer>> MetagameConnection::SendQueued(
    std::string route, Metagame::ParametersSource parameters, Metagame::AnswerDecoder decode,
    Metagame::QueuedRequestOptions options) {
  // The route is copied here because the returned metadata still needs it. The identifier in that
  // metadata is what CancelQueuedRequest takes.
  const auto request = requestHandler->Request(route, options, std::move(parameters), std::move(decode));
  return {{request->Identifier(), std::move(route), options}, request->GetAwaitable()};
}

void MetagameConnection::CancelQueuedRequest(std::int32_t requestIdentifier) {
  requestHandler->CancelRequest(requestIdentifier);
}

// The routes and the client's subscriptions change together, so that a clear sees every route that is subscribed.
Base::Subscription MetagameConnection::SubscribeDecoded(const std::string& route, Metagame::AnswerDecoder decode,
                                                        Metagame::IMetagameClient::Success callback) {
  // The routes are a set, so a second subscription to a route adds no entry, and one clear of that
  // route covers both.
  return subscribedRoutes.With([&](std::set<std::string>& routes) {
    routes.insert(route);
    return client->Subscribe(route, std::move(decode), std::move(callback));
  });
}

void MetagameConnection::ClearRouteSubscriptions(const std::string& route) {
  subscribedRoutes.With([&](std::set<std::string>& routes) {
    routes.erase(route);
    client->Unsubscribe(route);
  });
}

void MetagameConnection::ClearAllSubscriptions() {
  subscribedRoutes.With([&](std::set<std::string>& routes) {
    // The exchange empties the set first and the loop walks the old content, so each route is
    // unsubscribed once.
    for (const auto& route : std::exchange(routes, {})) client->Unsubscribe(route);
  });
}

// Passes a weak pointer instead of running on this, which could dangle once the coroutine is
// suspended.
Engine::Task<Result<>> MetagameConnection::Connect() { return Connecting(weak_from_this()); }

// The result starts as the disposed error and is replaced only by a real outcome. Any path on
// which the connection has gone, or a wait was cancelled, therefore answers with it.
Engine::Task<Result<>> MetagameConnection::Connecting(std::weak_ptr<MetagameConnection> weak) {
  // Held only between the waits, so that the connection goes with the SDK; what it waits for then ends as cancelled.
  Result<> result = Result<>::Error(MetagameConnectionError("TBD", Disposed));
  // The switch sets at most one of these two: a running sign-in sets the first, a finished one the
  // second. When signed out neither is set, and the error made there goes straight to the end.
  std::optional<Engine::Task<std::optional<PlatformAccountError>>> authentication;
  std::optional<Engine::Task<Result<>>> attempt;
  if (const auto self = weak.lock()) {
    AuthenticationState state = self->WatchAuthentication();
    switch (state.Status) {
      case AuthenticationStatus::Unauthenticated: {
        const MetagameConnectionError error("TBD", NotAuthenticated);
        // No attempt is made, yet the event is raised, so its subscribers hear of this failure as
        // the caller does.
        self->onFailedToConnect.Raise(error);
        result = Result<>::Error(error);
        break;
      }
      case AuthenticationStatus::Authenticating: authentication = std::move(state.Ended); break;
      case AuthenticationStatus::Authenticated: attempt = self->Attempt(); break;
      default: throw std::out_of_range("AuthenticationStatus");
    }
  }
  if (authentication) {
    // Two levels with three meanings: the outer one empty means the wait was cancelled, the inner
    // one empty means the sign-in succeeded, and an inner value means it failed.
    std::optional<std::optional<PlatformAccountError>> ended;
    try {
      ended = co_await *authentication;
    } catch (const Engine::OperationCanceled&) {  // NOLINT(bugprone-empty-catch): the SDK went, so it answers Disposed.
    }
    // Locked anew, since the connection may have gone during the wait.
    const auto self = weak.lock();
    if (self && ended && *ended) {
      const MetagameConnectionError error("TBD", AuthenticationFailed);
      self->onFailedToConnect.Raise(error);
      result = Result<>::Error(error);
    } else if (self && ended) {
      attempt = self->Attempt();
    }
  }
  if (attempt) {
    try {
      result = co_await *attempt;
    } catch (const Engine::OperationCanceled&) {  // NOLINT(bugprone-empty-catch): the SDK went; it answers Disposed.
    }
  }
  // The source may be settled on another thread, so each path passes here before the caller gets
  // its result.
  co_await Engine::SwitchToMainThread();
  co_return result;
}

// Reads the sign-in state and, while a sign-in runs, stores the wait that belongs to the returned
// task. For the other states the task is not awaited by Connecting, so nothing is stored.
MetagameConnection::AuthenticationState MetagameConnection::WatchAuthentication() {
  AuthenticationWait wait;
  SignInWatch watch =
      WatchSignIn(*accountManager, [source = wait.Source](const SignInEnd& end) { source.TrySetResult(end); });
  AuthenticationState state{.Status = watch.Status, .Ended = wait.Source.GetTask()};
  if (watch.Status != AuthenticationStatus::Authenticating) return state;
  wait.Authenticated = std::move(watch.Authenticated);
  wait.Failed = std::move(watch.Failed);
  // Those of earlier sign-ins that have ended go outside the lock.
  std::vector<AuthenticationWait> earlier;
  {
    const Base::MutexLock lock(mutex);
    // Dispose empties the list only once, so a wait added after it would stay there.
    if (isDisposed) return state;
    earlier = std::exchange(authenticationWaits, {});
    // Without this sweep the list would grow with each Connect made during a sign-in. With three
    // waits of which two have ended, one is kept and the new one makes two.
    for (auto& waiting : earlier) {
      if (!waiting.Source.GetTask().IsCompleted()) authenticationWaits.push_back(std::move(waiting));
    }
    authenticationWaits.push_back(std::move(wait));
  }
  return state;
}

// Returns the task of the one connect that may be pending. The source is published under the lock
// before the client is touched, so a status callback that comes at once finds something to settle.
Engine::Task<Result<>> MetagameConnection::Attempt() {
  Engine::CompletionSource<Result<>> source;
  {
    const Base::MutexLock lock(mutex);
    if (isDisposed) {
      source.TrySetResult(Result<>::Error(MetagameConnectionError("TBD", Disposed)));
      return source.GetTask();
    }
    // A second caller joins the pending attempt: two calls to Connect lead to one call on the
    // client, and one result answers both.
    if (pendingConnect) return pendingConnect->GetTask();
    pendingConnect = source;
  }
  if (client->IsConnected()) {
    // Goes through Finish rather than setting the source directly, so that pendingConnect is
    // emptied too and callers who joined meanwhile are answered.
    Finish(Result<>::Success());
    return source.GetTask();
  }
  // Read at each attempt, so a connect after a change of account uses the current one.
  client->SetAccount(accountManager->Account());
  try {
    client->Connect();
  } catch (const std::exception& refused) {
    // A throw ends the attempt here. If it were left pending, the next Connect would join it
    // instead of starting anew.
    Finish(Result<>::Error(MetagameConnectionError("TBD", refused.what())));
  }
  return source.GetTask();
}

// Takes the pending source out under the lock and settles it outside, as a resumed waiter may call
// Connect and need the same lock. With nothing pending it does nothing, so callers needn't check,
// and of two calls only the first has an effect.
void MetagameConnection::Finish(const Result<>& result) {
  std::optional<Engine::CompletionSource<Result<>>> pending;
  {
    const Base::MutexLock lock(mutex);
    pending = std::exchange(pendingConnect, std::nullopt);
  }
  if (pending) pending->TrySetResult(result);
}

void MetagameConnection::Fail(const MetagameConnectionError& error) { Finish(Result<>::Error(error)); }

void MetagameConnection::Disconnect(bool isForceful) {
  if (isForceful) {
    client->ForceDisconnect();
  } else {
    client->Disconnect();
  }
  // Counts calls to this method, whether connected or not; OnDisconnected and OnKicked don't add
  // to it.
  disconnectionsCounter->Add(1);
  // Answers a Connect that is still pending, unless a status callback has settled it already.
  Fail(MetagameConnectionError("TBD", Closed));
}

void MetagameConnection::Dispose() {
  std::vector<AuthenticationWait> abandoned;
  {
    const Base::MutexLock lock(mutex);
    // The flag is set before the pending connect is failed, so that a Connect arriving in between
    // is turned away in Attempt and can't leave a new source behind. A second Dispose returns
    // here.
    if (std::exchange(isDisposed, true)) return;
    // Moved to a local so that the waits are destroyed outside the lock, when the method returns.
    abandoned = std::exchange(authenticationWaits, {});
  }
  Fail(MetagameConnectionError("TBD", Disposed));
  // The waiting requests are failed while the client still exists; the client goes last.
  requestHandler->Dispose();
  client->Destroy();
}

void MetagameConnection::OnConnected(Metagame::IMetagameClient& /*client*/) {
  onConnected.Raise();
  Finish(Result<>::Success());
  // Comes last, so event handlers have run and the pending connect is settled before waiting
  // requests are sent.
  requestHandler->ResumeRequests();
}

// Leaves the requests alone, unlike a disconnect or a kick: those that wait stay for the next
// attempt.
void MetagameConnection::OnFailedToConnect(Metagame::IMetagameClient& /*client*/, const Quenza::NetworkError& error) {
  const MetagameConnectionError failure = ErrorOf(error);
  if (onFailedToConnect.HandlerCount() > 0) onFailedToConnect.Raise(failure);
  Fail(failure);
}

void MetagameConnection::OnReconnected(Metagame::IMetagameClient& /*client*/) {
  onReconnected.Raise();
  // A Connect that is pending when the client reconnects by itself succeeds too.
  Finish(Result<>::Success());
  requestHandler->ResumeRequests();
}

void MetagameConnection::OnDisconnected(Metagame::IMetagameClient& /*client*/,
                                        const std::optional<Quenza::NetworkError>& error) {
  if (error) {
    const MetagameConnectionError failure = ErrorOf(*error);
    // Points to a local, so handlers may use the error only during the call and must copy what
    // they keep.
    onDisconnected.Raise(&failure);
    Fail(failure);
    return requestHandler->ClearAllRequests();
  }
  onDisconnected.Raise(nullptr);
  Fail(MetagameConnectionError("TBD", Closed));
  // Nothing would send what waits until the app connects again, if it ever does.
  requestHandler->ClearAllRequests();
}

void MetagameConnection::OnKicked(Metagame::IMetagameClient& /*client*/) {
  onKicked.Raise();
  // Gives a pending connect the kick as its reason; a disconnect reported later finds nothing left
  // to settle.
  Fail(MetagameConnectionError("TBD", Kicked));
  requestHandler->ClearAllRequests();
}

}  // namespace Corvana::Platform
