/*
 * Runs a client's link to a server through asio callbacks: resolve, connect, TLS if wanted, the
 * protocol's handshake, then a read loop beside a queue of writes. CloseLink advances the
 * generation number, so callbacks that carry an older one stop at their IsCurrent check. Link
 * errors go to AttemptFailed before the state is Connected and to Lost afterwards. Requests wait
 * in pending for an answer, a timeout or the end of the link. The caller's handlers may call back
 * into the connection, hence the checks after they return.
 */
#include "device/quenza/Connection.h"

#include <algorithm>
#include <limits>

#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/ssl/host_name_verification.hpp>
#include <asio/write.hpp>
#include <nlohmann/json.hpp>

#include "device/quenza/Log.h"

namespace Quenza::Native {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// Counted from the loss of a connection. A first connect that fails is not retried.
constexpr int MaxReconnectionAttempts = 5;
constexpr auto FirstReconnectionDelay = 50ms;
constexpr auto LongestReconnectionDelay = 2s;
/// Beats that may go unanswered before the link counts as lost.
constexpr int MissedBeats = 3;

/// A longer heartbeat could take a timer's deadline beyond what the clock holds.
constexpr std::int64_t LongestHeartbeatMilliseconds = std::numeric_limits<std::int32_t>::max();

/// Absent, or of that kind.
bool IsAbsentOr(const nlohmann::json& object, const char* key, bool (nlohmann::json::*isKind)() const noexcept) {
  // A value that is no object also gives end() and would count as absent, so the caller tests
  // is_object first.
  const auto found = object.find(key);
  return found == object.end() || ((*found).*isKind)();
}

/// Whether the handshake's answer has the protocol's members with their types. A heartbeat of 0 or less means none.
bool IsWellFormedAcknowledgement(const nlohmann::json& answer) {
  using json = nlohmann::json;
  // contains must come before the index, because operator[] on a const object requires that the
  // key exists.
  if (!answer.is_object() || !answer.contains("code") || !answer["code"].is_number_integer() ||
      !IsAbsentOr(answer, "serializer", &json::is_string) || !IsAbsentOr(answer, "message", &json::is_string) ||
      !IsAbsentOr(answer, "heartbeat", &json::is_number_integer)) {
    return false;
  }
  // An absent heartbeat counts as 0 and passes. The longest accepted one, 2147483647 ms, is almost
  // 25 days.
  const json heartbeat = answer.value("heartbeat", json(0));
  return heartbeat <= LongestHeartbeatMilliseconds;
}

// Only parses the text, without a name lookup, so "localhost" is not an address here.
bool IsAddress(const std::string& host) {
  asio::error_code error;
  std::ignore = asio::ip::make_address(host, error);
  return !error;
}

/// The endpoints that a client may try: without TLS, only those that stay on this machine.
std::vector<tcp::endpoint> Reachable(const tcp::resolver::results_type& found, bool isSecure) {
  std::vector<tcp::endpoint> reachable;
  for (const auto& entry : found) {
    // Judges the resolved endpoint and not the host's name, so a name is only as local as what it
    // resolves to.
    if (isSecure || entry.endpoint().address().is_loopback()) reachable.push_back(entry.endpoint());
  }
  return reachable;
}

}  // namespace

tcp::socket& Connection::Link::Socket() {
  if (auto* plain = std::get_if<Plain>(&Stream)) return *plain;
  return std::get<Secure>(Stream).next_layer();
}

// Opens nothing yet. The callbacks use shared_from_this, so a shared_ptr must own the object
// before Connect is called.
Connection::Connection(asio::io_context& context, const LibrarySettings& settings, std::string caFile, void* handle,
                       bool tls, bool reconnect, int connectTimeoutSeconds)
    : context(context),
      settings(settings),
      handle(handle),
      useTls(tls),
      shouldReconnect(reconnect),
      connectTimeoutSeconds(connectTimeoutSeconds),
      caFile(std::move(caFile)) {}

// Ids count up and are not reused, so a removed handler can't be mistaken for a later one.
int Connection::AddEventHandler(qz_event_fn call, void* extra, qz_destructor_fn destructor) {
  eventHandlers.push_back({++lastHandlerId, call, extra, destructor});
  return lastHandlerId;
}

void Connection::RemoveEventHandler(int id) {
  const auto found = std::ranges::find(eventHandlers, id, &EventHandler::Id);
  if (found == eventHandlers.end()) return;
  // Copied and erased before the destructor runs, which may change the list itself and so
  // invalidate the iterator.
  const EventHandler removed = *found;
  eventHandlers.erase(found);
  if (removed.Destructor) removed.Destructor(removed.Extra);
}

// Checks everything before it changes anything, so a refused call leaves the connection as it was.
// Ok means only that an attempt has begun; its outcome arrives as an event.
ReturnCode Connection::Connect(std::string toHost, int toPort, std::string withHandshake) {
  if (isDestroyed || state != ClientState::Inited) return ReturnCode::InvalidState;
  if (toHost.empty() || toPort <= 0 || toPort > 65535) return ReturnCode::Failed;
  if (withHandshake.empty()) withHandshake = "{}";
  // accept goes first because parse throws on malformed text. "[1]" is valid JSON but no object,
  // and is refused.
  if (!nlohmann::json::accept(withHandshake) || !nlohmann::json::parse(withHandshake).is_object()) {
    return ReturnCode::InvalidHandshake;
  }
  host = std::move(toHost);
  port = toPort;
  handshake = std::move(withHandshake);
  isReconnecting = false;
  state = ClientState::Connecting;
  Log(LogLevel::Info, "connecting to " + host + ":" + std::to_string(port));
  Attempt();
  return ReturnCode::Ok;
}

void Connection::Attempt() {
  CloseLink();
  // Taken after CloseLink, which advances the number. Taken before, it would be stale and the
  // callbacks below would all give up.
  const std::uint64_t attempt = generation;
  if (useTls) {
    tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    try {
      // verify_peer makes the handshake fail when the certificate doesn't verify, and the callback
      // below also requires that it names this host.
      tls->set_verify_mode(asio::ssl::verify_peer);
      if (caFile.empty()) {
        tls->set_default_verify_paths();
      } else {
        tls->load_verify_file(caFile);
      }
      tls->set_verify_callback(asio::ssl::host_name_verification(host));
    } catch (const std::exception& failure) {
      // Posted and not called directly, so that Connect returns before the failure's event is
      // emitted.
      asio::post(context, [self = shared_from_this(), attempt, message = std::string(failure.what())] {
        if (self->IsCurrent(attempt)) self->AttemptFailed("QZN-TLS", "Cannot use the CA file: " + message);
      });
      return;
    }
    link = std::make_shared<Link>(context, *tls);
    // The TLS server name extension carries host names only, so a literal address is not sent.
    if (!IsAddress(host)) SSL_set_tlsext_host_name(std::get<Secure>(link->Stream).native_handle(), host.c_str());
  } else {
    link = std::make_shared<Link>(context);
  }

  // One deadline covers resolving, connecting, TLS and the protocol's handshake, until
  // Acknowledged cancels it. A timeout of 0 or less becomes 1 second.
  connectDeadline.expires_after(std::chrono::seconds(std::max(connectTimeoutSeconds, 1)));
  connectDeadline.async_wait([self = shared_from_this(), attempt](const asio::error_code& error) {
    // Cancelling gives an error, but a wait that had already expired arrives without one; the
    // generation check stops that.
    if (!error && self->IsCurrent(attempt)) self->AttemptFailed("QZN-TIMEOUT", "Timed out while connecting");
  });

  // The handler holds the resolver, whose destruction would cancel the lookup, and this attempt's
  // own link, as the member may have been reset by then.
  const auto resolver = std::make_shared<tcp::resolver>(context);
  resolver->async_resolve(
      host, std::to_string(port),
      [self = shared_from_this(), attempt, resolver, opening = link](const asio::error_code& error,
                                                                     const tcp::resolver::results_type& found) {
        if (!self->IsCurrent(attempt)) return;
        if (error) return self->AttemptFailed("QZN-RESOLVE", error.message());
        const auto reachable = Reachable(found, self->useTls);
        if (reachable.empty()) {
          return self->AttemptFailed("QZN-PLAIN", "A connection without TLS goes only to a loopback address");
        }
        asio::async_connect(opening->Socket(), reachable,
                            [self, attempt, opening](const asio::error_code& failure, const tcp::endpoint&) {
                              if (!self->IsCurrent(attempt)) return;
                              if (failure) return self->AttemptFailed("QZN-CONNECT", failure.message());
                              // Turns off Nagle's algorithm, which can hold back small frames such
                              // as heartbeats.
                              opening->Socket().set_option(tcp::no_delay(true));
                              auto* secure = std::get_if<Secure>(&opening->Stream);
                              if (!secure) return self->Opened(opening);
                              secure->async_handshake(asio::ssl::stream_base::client,
                                                      [self, attempt, opening](const asio::error_code& refused) {
                                                        if (!self->IsCurrent(attempt)) return;
                                                        if (refused) {
                                                          return self->AttemptFailed("QZN-TLS", refused.message());
                                                        }
                                                        self->Opened(opening);
                                                      });
                            });
      });
}

void Connection::Opened(const std::shared_ptr<Link>& opened) {
  lastReceived = std::chrono::steady_clock::now();
  // Both parts are inserted as raw JSON and must be valid as they stand; Connect has checked the
  // handshake. A handshake of {} ends the text with "user":{}}.
  std::string hello = R"({"sys":)" + settings.ClientInfo + R"(,"user":)" + handshake + "}";
  Send({.Type = Wire::FrameType::Handshake, .Body = std::move(hello)});
  ReadNext(opened);
}

// Reads a frame in two steps, the length and then that many bytes, and starts again from the last
// handler. One read at most is under way on a link, so its two buffers can be reused.
void Connection::ReadNext(const std::shared_ptr<Link>& reading) {
  const std::uint64_t attempt = generation;
  // Captures a bare this, which is valid because the handlers that call it also hold self.
  const auto fail = [this](const asio::error_code& error) {
    const std::string reason = error == asio::error::eof ? "The server closed the connection" : error.message();
    if (state == ClientState::Connected) return Lost("QZN-CLOSED", reason);
    AttemptFailed("QZN-CLOSED", reason);
  };
  const auto readFields = [self = shared_from_this(), attempt, reading, fail](const asio::error_code& error,
                                                                              std::size_t) {
    if (!self->IsCurrent(attempt)) return;
    if (error) return fail(error);
    std::uint32_t length = 0;
    try {
      // Comes before the resize, so a length that ReadLength rejects never sizes the buffer.
      length = Wire::ReadLength(reading->Length.data());
    } catch (const Wire::ProtocolError& broken) {
      return self->state == ClientState::Connected ? self->Lost("QZN-PROTOCOL", broken.what())
                                                   : self->AttemptFailed("QZN-PROTOCOL", broken.what());
    }
    reading->Fields.resize(length);
    const auto framed = [self, attempt, reading, fail](const asio::error_code& failure, std::size_t) {
      if (!self->IsCurrent(attempt)) return;
      if (failure) return fail(failure);
      self->lastReceived = std::chrono::steady_clock::now();
      try {
        self->Received(Wire::Decode(reading->Fields));
      } catch (const Wire::ProtocolError& broken) {
        return self->state == ClientState::Connected ? self->Lost("QZN-PROTOCOL", broken.what())
                                                     : self->AttemptFailed("QZN-PROTOCOL", broken.what());
      }
      // Received may have run a handler that disconnected or destroyed the connection, and then no
      // further read may start.
      if (self->IsCurrent(attempt)) self->ReadNext(reading);
    };
    std::visit([&](auto& stream) { asio::async_read(stream, asio::buffer(reading->Fields), framed); }, reading->Stream);
  };
  std::visit([&](auto& stream) { asio::async_read(stream, asio::buffer(reading->Length), readFields); },
             reading->Stream);
}

void Connection::Received(const Wire::Frame& frame) {
  using Wire::FrameType;
  // Until then only the handshake's answer is allowed. ReadNext catches the exception and fails
  // the attempt.
  if (state != ClientState::Connected) {
    if (frame.Type != FrameType::HandshakeAck) throw Wire::ProtocolError("expected the handshake's answer");
    return Acknowledged(frame.Body);
  }
  switch (frame.Type) {
    case FrameType::Answer:
    case FrameType::ErrorAnswer: {
      const auto found = pending.find(frame.Id);
      // The request may have timed out already; its late answer is dropped.
      if (found == pending.end()) return;
      // Copied and erased before the callback, which can then reuse the id in a new request and
      // can't be called twice for this one.
      const Pending answered = found->second;
      pending.erase(found);
      if (answered.Deadline) answered.Deadline->cancel();
      const auto* data = reinterpret_cast<const std::uint8_t*>(frame.Body.data());
      // Points into the frame, so the callback must copy what it wants to keep.
      const QuenzaBuffer body{data, static_cast<std::int64_t>(frame.Body.size())};
      if (frame.Type == FrameType::Answer) return answered.Answer(handle, frame.Id, &body);
      const QuenzaBindingError error = BindingError(ReturnCode::ServerError, body);
      return answered.Error(handle, frame.Id, &error);
    }
    case FrameType::Push: {
      if (!pushHandler) return;
      const QuenzaBuffer body{reinterpret_cast<const std::uint8_t*>(frame.Body.data()),
                              static_cast<std::int64_t>(frame.Body.size())};
      return pushHandler(handle, frame.Route.c_str(), &body);
    }
    // Needs no work, since ReadNext has already renewed lastReceived.
    case FrameType::Heartbeat: return;
    case FrameType::Kick: {
      // A kick is final, even when shouldReconnect is set. Pending requests fail first, and the
      // event is dropped if one of their handlers has closed or restarted the connection.
      Log(LogLevel::Info, "kicked by the server");
      CloseLink();
      isReconnecting = false;
      state = ClientState::Inited;
      const std::uint64_t attempt = generation;
      FailPending(ReturnCode::Reset);
      if (IsCurrent(attempt)) Emit(Event::Kicked, frame.Body.c_str());
      return;
    }
    default: throw Wire::ProtocolError("unexpected frame");
  }
}

void Connection::Acknowledged(const std::string& body) {
  // With exceptions off, malformed text gives a discarded value, which then fails the is_object
  // test.
  const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (!IsWellFormedAcknowledgement(answer)) throw Wire::ProtocolError("malformed handshake answer");
  connectDeadline.cancel();
  // Compared as it stands, so that no code beyond an int's range passes for 200.
  if (answer["code"] != 200) {
    const std::string code = answer["code"].dump();
    const std::string message = answer.value("message", "");
    Log(LogLevel::Warn, "the server refused the handshake with " + code);
    // A refusal also ends a running series of reconnections, so no further attempt follows.
    CloseLink();
    isReconnecting = false;
    state = ClientState::Inited;
    return Emit(Event::HandshakeFailed, code.c_str(), message.c_str());
  }
  serializer = answer.value("serializer", "json");
  heartbeatInterval = std::chrono::milliseconds(answer.value("heartbeat", std::int64_t{0}));
  isReconnecting = false;
  reconnectionAttempt = 0;
  // Set before the event, so that a handler of Connected can already send requests.
  state = ClientState::Connected;
  Log(LogLevel::Info, "connected");
  if (heartbeatInterval.count() > 0) Beat();
  Emit(Event::Connected);
}

void Connection::Beat() {
  const std::uint64_t attempt = generation;
  heartbeat.expires_after(heartbeatInterval);
  heartbeat.async_wait([self = shared_from_this(), attempt](const asio::error_code& error) {
    if (error || !self->IsCurrent(attempt)) return;
    // With an interval of 10 s, the link is lost at the first check that finds more than 30 s of
    // silence. A frame of whatever type ends the silence.
    if (std::chrono::steady_clock::now() - self->lastReceived > MissedBeats * self->heartbeatInterval) {
      return self->Lost("QZN-HEARTBEAT", "The server stopped answering");
    }
    self->Send({.Type = Wire::FrameType::Heartbeat});
    self->Beat();
  });
}

void Connection::Send(Wire::Frame frame) {
  if (!link) return;
  link->Outbox.push_back(Wire::Encode(frame));
  WriteNext(link);
}

void Connection::WriteNext(const std::shared_ptr<Link>& writing) {
  // One write at a time: overlapping async_write calls on a stream could mix the bytes of two
  // frames. The handler below starts the next.
  if (writing->IsWriting || writing->Outbox.empty()) return;
  writing->IsWriting = true;
  const std::uint64_t attempt = generation;
  std::visit(
      [&](auto& stream) {
        // asio doesn't copy the buffer, so the frame stays at the front of the queue until its
        // write has ended.
        asio::async_write(stream, asio::buffer(writing->Outbox.front()),
                          [self = shared_from_this(), attempt, writing](const asio::error_code& error, std::size_t) {
                            writing->IsWriting = false;
                            writing->Outbox.pop_front();
                            if (!self->IsCurrent(attempt)) return;
                            if (error) {
                              return self->state == ClientState::Connected
                                         ? self->Lost("QZN-CLOSED", error.message())
                                         : self->AttemptFailed("QZN-CLOSED", error.message());
                            }
                            self->WriteNext(writing);
                          });
      },
      writing->Stream);
}

// A code other than Ok means that neither handler will be called. After Ok one of them runs, once,
// unless Destroy drops the request first.
ReturnCode Connection::Request(const std::string& route, std::string body, std::uint32_t id, int timeoutSeconds,
                               qz_answer_fn answer, qz_error_fn error) {
  if (isDestroyed || state != ClientState::Connected || !link) return ReturnCode::InvalidState;
  if (!answer || !error) return ReturnCode::Failed;
  if (pending.contains(id)) return ReturnCode::Failed;
  Wire::Frame frame{.Type = Wire::FrameType::Request, .Id = id, .Route = route, .Body = std::move(body)};
  std::string encoded;
  try {
    // Encoded before the request is registered, so one that is too large leaves no entry or timer
    // behind.
    encoded = Wire::Encode(frame);
  } catch (const Wire::ProtocolError&) {
    return ReturnCode::TooLarge;
  }
  Pending waiting{answer, error, nullptr};
  // Without a positive timeout the request waits until it is answered or the link ends.
  if (timeoutSeconds > 0) {
    waiting.Deadline = std::make_shared<asio::steady_timer>(context, std::chrono::seconds(timeoutSeconds));
    waiting.Deadline->async_wait([self = shared_from_this(), id](const asio::error_code& failure) {
      if (failure || !self->IsLive()) return;
      // The answer may have been handled after the timer expired but before this ran; the entry is
      // gone then.
      const auto found = self->pending.find(id);
      if (found == self->pending.end()) return;
      const Pending expired = found->second;
      self->pending.erase(found);
      const QuenzaBindingError timedOut = BindingError(ReturnCode::TimedOut);
      expired.Error(self->handle, id, &timedOut);
    });
  }
  pending.emplace(id, std::move(waiting));
  link->Outbox.push_back(std::move(encoded));
  WriteNext(link);
  return ReturnCode::Ok;
}

void Connection::AttemptFailed(const std::string& name, const std::string& description) {
  Log(LogLevel::Warn, "could not connect: " + description);
  CloseLink();
  // While reconnecting, a failed attempt leads to the next one without an event.
  if (isReconnecting) return ScheduleReconnection(name, description);
  state = ClientState::Inited;
  Emit(Event::ConnectFailed, name.c_str(), description.c_str());
}

void Connection::ScheduleReconnection(const std::string& name, const std::string& description) {
  // The fifth failed attempt raises the count to 6 and ends the series. ConnectionLost is then
  // emitted a second time, after the one from Lost.
  if (++reconnectionAttempt > MaxReconnectionAttempts) {
    isReconnecting = false;
    state = ClientState::Inited;
    return Emit(Event::ConnectionLost, name.c_str(), description.c_str());
  }
  // Doubles each time: 50, 100, 200, 400 and 800 ms for the five attempts. The cap would first
  // matter at the seventh, with 3200 ms.
  const auto delay = std::min<std::chrono::milliseconds>(FirstReconnectionDelay * (1 << (reconnectionAttempt - 1)),
                                                         LongestReconnectionDelay);
  const std::uint64_t attempt = generation;
  reconnection.expires_after(delay);
  reconnection.async_wait([self = shared_from_this(), attempt](const asio::error_code& error) {
    if (!error && self->IsCurrent(attempt) && self->isReconnecting) self->Attempt();
  });
}

void Connection::Lost(const std::string& name, const std::string& description) {
  Log(LogLevel::Warn, "connection lost: " + description);
  CloseLink();
  if (shouldReconnect) {
    state = ClientState::Connecting;
    isReconnecting = true;
    reconnectionAttempt = 0;
    ScheduleReconnection(name, description);
  } else {
    state = ClientState::Inited;
  }
  // Taken after the reconnection is scheduled. If a failed request's handler disconnects, the
  // number moves on and the event is dropped.
  const std::uint64_t attempt = generation;
  FailPending(ReturnCode::Reset);
  if (IsCurrent(attempt)) Emit(Event::ConnectionLost, name.c_str(), description.c_str());
}

void Connection::Disconnect() {
  if (isDestroyed || state == ClientState::Inited) return;
  Log(LogLevel::Info, "disconnecting");
  // While the requests' handlers run, this state makes Connect and Request answer InvalidState.
  state = ClientState::Disconnecting;
  CloseLink();
  isReconnecting = false;
  FailPending(ReturnCode::Reset);
  // A handler may have called Disconnect or Destroy itself. A nested Disconnect has already
  // emitted Closed, so it must not come twice.
  if (!IsLive() || state != ClientState::Disconnecting) return;
  state = ClientState::Inited;
  Emit(Event::Closed);
}

// Drops pending requests without calling their handlers and emits no event; only the event
// handlers' destructors run.
void Connection::Destroy() {
  isDestroyed = true;
  CloseLink();
  pending.clear();
  // The list is emptied first, so a destructor that calls RemoveEventHandler finds nothing to
  // release twice.
  for (const EventHandler& handler : std::exchange(eventHandlers, {})) {
    if (handler.Destructor) handler.Destructor(handler.Extra);
  }
  state = ClientState::Inited;
}

void Connection::CloseLink() {
  // Cancelling can't recall handlers that are already queued, but the new number stops them. It
  // advances even without a link, which also voids a scheduled reconnection.
  ++generation;
  connectDeadline.cancel();
  reconnection.cancel();
  heartbeat.cancel();
  if (!link) return;
  asio::error_code ignored;
  std::ignore = link->Socket().close(ignored);
  // Handlers still under way share the link, so its buffers outlive this reset.
  link.reset();
}

void Connection::FailPending(ReturnCode code) {
  const QuenzaBindingError error = BindingError(code);
  // The requests are moved out first, so a handler can't disturb the loop by changing pending.
  for (auto& [id, failed] : std::exchange(pending, {})) {
    if (failed.Deadline) failed.Deadline->cancel();
    // Once a handler has destroyed the connection, the remaining requests are dropped uncalled.
    if (!IsLive()) return;
    failed.Error(handle, id, &error);
  }
}

void Connection::Emit(Event event, const char* first, const char* second) {
  // Walks a copy, because handlers may add or remove others. One added meanwhile first hears the
  // next event; one removed is skipped by its id, as its destructor may already have released
  // Extra.
  for (const EventHandler& handler : std::vector(eventHandlers)) {
    if (!IsLive()) return;
    if (std::ranges::find(eventHandlers, handler.Id, &EventHandler::Id) == eventHandlers.end()) continue;
    handler.Call(handle, ToInt(event), handler.Extra, first, second);
  }
}

}  // namespace Quenza::Native
