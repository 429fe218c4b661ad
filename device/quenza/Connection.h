#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/steady_timer.hpp>

#include "device/quenza/Frame.h"
#include "device/quenza/Native.h"

namespace Quenza::Native {

/// What every client of the library shares.
struct LibrarySettings {
  std::string ClientInfo;
};

/// One client of the library. A client made without TLS reaches only loopback addresses. Everything but its
/// construction and the state's reads happens on the library's thread, which is also the thread of every callback. Once
/// destroyed it calls nothing back.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  struct EventHandler {
    int Id;
    qz_event_fn Call;
    void* Extra;
    qz_destructor_fn Destructor;
  };

  /// The CA file is the authority that the server's certificate must come from: empty for the system's trust store.
  Connection(asio::io_context& context, const LibrarySettings& settings, std::string caFile, void* handle, bool tls,
             bool reconnect, int connectTimeoutSeconds);

  [[nodiscard]] ClientState State() const { return state.load(); }
  [[nodiscard]] std::string Serializer() const { return serializer; }

  int AddEventHandler(qz_event_fn call, void* extra, qz_destructor_fn destructor);
  void RemoveEventHandler(int id);
  void SetPushHandler(qz_push_fn handler) { pushHandler = handler; }

  [[nodiscard]] ReturnCode Connect(std::string host, int port, std::string handshake);
  void Disconnect();
  [[nodiscard]] ReturnCode Request(const std::string& route, std::string body, std::uint32_t id, int timeoutSeconds,
                                   qz_answer_fn answer, qz_error_fn error);
  void Destroy();

 private:
  using Plain = asio::ip::tcp::socket;
  using Secure = asio::ssl::stream<asio::ip::tcp::socket>;

  /// One connection attempt's socket and buffers, which its pending operations keep alive.
  struct Link {
    explicit Link(asio::io_context& context) : Stream(std::in_place_type<Plain>, context) {}
    Link(asio::io_context& context, asio::ssl::context& tls) : Stream(std::in_place_type<Secure>, context, tls) {}
    [[nodiscard]] asio::ip::tcp::socket& Socket();

    std::variant<Plain, Secure> Stream;
    std::array<unsigned char, Wire::LengthSize> Length{};
    std::string Fields;
    std::deque<std::string> Outbox;
    bool IsWriting = false;
  };

  struct Pending {
    qz_answer_fn Answer;
    qz_error_fn Error;
    std::shared_ptr<asio::steady_timer> Deadline;
  };

  void Attempt();
  void Opened(const std::shared_ptr<Link>& link);
  void ReadNext(const std::shared_ptr<Link>& link);
  void Received(const Wire::Frame& frame);
  void Acknowledged(const std::string& body);
  void Send(Wire::Frame frame);
  void WriteNext(const std::shared_ptr<Link>& link);
  void Beat();

  /// A failure while connecting: another try while reconnecting, else the end of the attempt.
  void AttemptFailed(const std::string& name, const std::string& description);
  void ScheduleReconnection(const std::string& name, const std::string& description);
  /// A failure of the link once it was up.
  void Lost(const std::string& name, const std::string& description);
  void CloseLink();
  void FailPending(ReturnCode code);
  void Emit(Event event, const char* first = nullptr, const char* second = nullptr);

  /// Calls a handler unless this client has been destroyed; false when it has.
  [[nodiscard]] bool IsLive() const { return !isDestroyed; }
  [[nodiscard]] bool IsCurrent(std::uint64_t attempt) const { return !isDestroyed && attempt == generation; }

  asio::io_context& context;
  const LibrarySettings& settings;
  void* const handle;
  const bool useTls;
  const bool shouldReconnect;
  const int connectTimeoutSeconds;
  const std::string caFile;

  std::atomic<ClientState> state = ClientState::Inited;
  std::string serializer = "json";
  std::string host;
  int port = 0;
  std::string handshake;

  std::unique_ptr<asio::ssl::context> tls;
  std::shared_ptr<Link> link;
  /// Moves on with each attempt and each close, so that what an older one left pending does nothing.
  std::uint64_t generation = 0;
  bool isReconnecting = false;
  int reconnectionAttempt = 0;
  asio::steady_timer connectDeadline{context};
  asio::steady_timer reconnection{context};
  asio::steady_timer heartbeat{context};
  std::chrono::milliseconds heartbeatInterval{0};
  std::chrono::steady_clock::time_point lastReceived;

  std::map<std::uint32_t, Pending> pending;
  std::vector<EventHandler> eventHandlers;
  int lastHandlerId = 0;
  qz_push_fn pushHandler = nullptr;
  bool isDestroyed = false;
};

}  // namespace Quenza::Native
