/*
 * Accepts TCP connections on one asio thread and runs a Peer for each, which reads a length, then
 * that many bytes, decodes the frame and queues a reply. The set of peers and their state are used
 * on that thread alone, so calls from the test that concern connections are posted to it.
 * Handlers, the settings changed in play and the recorded traffic are shared with the test under a
 * mutex instead. Destruction closes the connections on the server's thread and then joins it.
 */
#include "tests/support/RealtimeServer.h"

#include <array>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/write.hpp>
#include <unistd.h>

#include "base/Files.h"
#include "base/Mutex.h"
#include "device/quenza/Frame.h"
#include "engine/scene/Assets.h"
#include "tests/support/TestCertificate.h"

namespace Testing {

using asio::ip::tcp;
using Quenza::Wire::Frame;
using Quenza::Wire::FrameType;

// The order of the members matters: the certificate takes its names from the options, and the
// acceptor, the work guard and the peers need the context. The mutex guards what is declared below
// it.
class RealtimeServer::Impl {
 public:
  explicit Impl(Options options) : options(std::move(options)) {
    if (this->options.UseTls) {
      // OpenSSL takes its own references to both, so Identity still owns and frees its own.
      SSL_CTX_use_certificate(tls.native_handle(), Identity.Certificate.get());
      SSL_CTX_use_PrivateKey(tls.native_handle(), Identity.Key.get());
    }
    acceptor.open(tcp::v4());
    // Port 0 lets the system choose a free one, which Port() reads back.
    acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen();
    // Comes before the thread starts, so nothing else is using the acceptor yet.
    Accept();
    thread = std::thread([this] { context.run(); });
  }

  // Defined after Peer, whose Close() it calls.
  ~Impl();

  class Peer;

  Options options;
  TestCertificate Identity{options.CertificateNames};
  asio::io_context context;
  // Keeps run() from returning while there is nothing to do, until the destructor lets go of it.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{asio::make_work_guard(context)};
  asio::ssl::context tls{asio::ssl::context::tls_server};
  tcp::acceptor acceptor{context};
  std::set<std::shared_ptr<Peer>> peers;
  std::thread thread;

  mutable Base::Mutex mutex;
  std::map<std::string, Handler> handlers;
  /// In place of the acceptance; the connection closes after it.
  std::optional<std::string> handshakeAnswer;
  bool isSilent = false;
  std::vector<std::string> handshakes;
  std::vector<Request> requests;
  std::size_t connectionCount = 0;

  void Accept();
};

// One connection. The server's set holds it while it is open, and each pending callback holds it
// through `self`, so it outlives a Close() made in the middle of an operation. Reading goes round
// from ReadNext to ReadFields to Received; writing runs independently through the outbox.
class RealtimeServer::Impl::Peer : public std::enable_shared_from_this<Peer> {
 public:
  using Plain = tcp::socket;
  using Secure = asio::ssl::stream<tcp::socket>;

  using Stream = std::variant<Plain, Secure>;

  Peer(Impl& server, tcp::socket socket, std::size_t number)
      : server(server),
        number(number),
        stream(server.options.UseTls ? Stream(std::in_place_type<Secure>, std::move(socket), server.tls)
                                     : Stream(std::in_place_type<Plain>, std::move(socket))) {}

  // Not part of the constructor, because shared_from_this() works only once a shared_ptr owns the
  // peer.
  void Start() {
    auto* secure = std::get_if<Secure>(&stream);
    if (!secure) return ReadNext();
    secure->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const asio::error_code& error) {
      if (error) return self->Close();
      self->ReadNext();
    });
  }

  // The request to close sticks, and takes effect when the outbox has drained: with two frames
  // still queued, a kick goes out third and the connection closes after it.
  void Send(const Frame& frame, bool thenClose = false) {
    if (isClosed) return;
    outbox.push_back(Quenza::Wire::Encode(frame));
    closeAfterWrite = closeAfterWrite || thenClose;
    WriteNext();
  }

  // May be called repeatedly. Closing the socket makes the pending operations fail, and their
  // callbacks call this again, which the flag stops. Under TLS the TCP socket closes directly,
  // without a TLS farewell.
  void Close() {
    if (isClosed) return;
    isClosed = true;
    asio::error_code ignored;
    std::ignore = Socket().close(ignored);
    server.peers.erase(shared_from_this());
  }

  [[nodiscard]] bool IsAcknowledged() const { return isAcknowledged; }

 private:
  tcp::socket& Socket() {
    if (auto* plain = std::get_if<Plain>(&stream)) return *plain;
    return std::get<Secure>(stream).next_layer();
  }

  void ReadNext() {
    std::visit(
        [this](auto& socket) {
          // Completes when the whole length field is there, however TCP has split it.
          asio::async_read(socket, asio::buffer(length),
                           [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                             // A read may have succeeded just before the peer was closed, so the
                             // flag is checked besides the error.
                             if (error || self->isClosed) return self->Close();
                             self->ReadFields();
                           });
        },
        stream);
  }

  void ReadFields() {
    try {
      // The buffer may change size here because no read into it is pending: the next one starts
      // after this frame has been handled.
      fields.resize(Quenza::Wire::ReadLength(length.data()));
    } catch (const Quenza::Wire::ProtocolError&) {
      return Close();
    }
    std::visit(
        [this](auto& socket) {
          asio::async_read(socket, asio::buffer(fields),
                           [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                             if (error || self->isClosed) return self->Close();
                             try {
                               self->Received(Quenza::Wire::Decode(self->fields));
                             } catch (const Quenza::Wire::ProtocolError&) {
                               return self->Close();
                             }
                             // The frame may have closed the connection, as a reply of Drop does.
                             if (!self->isClosed) self->ReadNext();
                           });
        },
        stream);
  }

  // Copies what it needs under the lock and acts after releasing it, so a handler can itself call
  // On() or Requests().
  void Received(const Frame& frame) {
    std::optional<std::string> handshakeAnswer;
    Handler handler;
    {
      const Base::MutexLock lock(server.mutex);
      // Leaves before the records are made, so frames that arrive in silence do not show up in
      // Handshakes() or Requests().
      if (server.isSilent) return;
      handshakeAnswer = server.handshakeAnswer;
      if (frame.Type == FrameType::Handshake) server.handshakes.push_back(frame.Body);
      if (frame.Type == FrameType::Request) {
        server.requests.push_back({frame.Id, frame.Route, frame.Body, number});
        if (const auto found = server.handlers.find(frame.Route); found != server.handlers.end()) {
          handler = found->second;
        }
      }
    }
    switch (frame.Type) {
      case FrameType::Handshake:
        // The peer stays unacknowledged, so Push() passes over it while the refusal is on its way.
        if (handshakeAnswer) return Send({.Type = FrameType::HandshakeAck, .Body = *handshakeAnswer}, true);
        isAcknowledged = true;
        // The default options give {"code":200,"serializer":"json","heartbeat":0}.
        return Send({.Type = FrameType::HandshakeAck,
                     .Body = R"({"code":200,"serializer":")" + server.options.Serializer + R"(","heartbeat":)" +
                             std::to_string(server.options.HeartbeatMilliseconds) + "}"});
      case FrameType::Heartbeat: return Send({.Type = FrameType::Heartbeat});
      case FrameType::Request: {
        // Runs on the thread that serves all connections, so a handler that blocks holds up the
        // others too.
        const Reply reply = handler ? handler({frame.Id, frame.Route, frame.Body, number}) : Answer(frame.Body);
        switch (reply.What) {
          case Reply::Kind::Answer: return Send({.Type = FrameType::Answer, .Id = frame.Id, .Body = reply.Body});
          case Reply::Kind::Error: return Send({.Type = FrameType::ErrorAnswer, .Id = frame.Id, .Body = reply.Body});
          case Reply::Kind::Silence: return;
          case Reply::Kind::Drop: return Close();
        }
        return;
      }
      default: return Close();
    }
  }

  void WriteNext() {
    // One write at a time: overlapping writes could mix the bytes of two frames. The completed
    // write starts the next.
    if (isWriting || outbox.empty() || isClosed) return;
    isWriting = true;
    std::visit(
        [this](auto& socket) {
          // The buffer points into the front string, which stays in place while Send() appends to
          // the deque and is removed only when the write is over.
          asio::async_write(socket, asio::buffer(outbox.front()),
                            [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                              self->isWriting = false;
                              self->outbox.pop_front();
                              if (error) return self->Close();
                              if (self->outbox.empty() && self->closeAfterWrite) return self->Close();
                              self->WriteNext();
                            });
        },
        stream);
  }

  Impl& server;
  const std::size_t number;
  Stream stream;
  std::array<unsigned char, Quenza::Wire::LengthSize> length{};
  std::string fields;
  std::deque<std::string> outbox;
  bool isWriting = false;
  bool closeAfterWrite = false;
  bool isClosed = false;
  bool isAcknowledged = false;
};

RealtimeServer::Impl::~Impl() {
  // Posted, as the acceptor and the peers belong to the server's thread. The context is not
  // stopped: with the guard gone, run() returns by itself after the cancelled callbacks have run
  // and released their peers.
  asio::post(context, [this] {
    asio::error_code ignored;
    std::ignore = acceptor.close(ignored);
    // Goes through a copy, because Close() erases the peer from the set.
    for (const auto& peer : std::set(peers)) peer->Close();
    work.reset();
  });
  thread.join();
}

void RealtimeServer::Impl::Accept() {
  acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
    // Closing the acceptor ends up here, which breaks the chain of accepts.
    if (error) return;
    std::size_t number = 0;
    {
      const Base::MutexLock lock(mutex);
      number = ++connectionCount;
    }
    const auto peer = std::make_shared<Peer>(*this, std::move(socket), number);
    peers.insert(peer);
    peer->Start();
    Accept();
  });
}

RealtimeServer::RealtimeServer(Options options) : impl(std::make_unique<Impl>(std::move(options))) {}

// The asset goes first, while the server still runs, since impl is destroyed after this body. The
// path is empty if CertificateAsset() was never called.
RealtimeServer::~RealtimeServer() {
  if (!assetFile.empty()) {
    std::error_code ignored;
    std::filesystem::remove(assetFile, ignored);
  }
}

int RealtimeServer::Port() const { return impl->acceptor.local_endpoint().port(); }

std::string RealtimeServer::CertificateFile() const { return impl->Identity.CertificateFile; }

std::string RealtimeServer::CertificateAsset(const std::filesystem::path& assets) {
  // The process id and the port keep apart servers of test programs that run at the same time, and
  // those within one program.
  const std::string name = "realtime-" + std::to_string(::getpid()) + "-" + std::to_string(Port()) + ".pem";
  assetFile = (assets.empty() ? Engine::Assets::Folder() : assets) / name;
  Base::ReplaceFile(assetFile, *Base::ReadFile(CertificateFile()));
  return name;
}

// Replaces an earlier handler of the route, from the next request on.
void RealtimeServer::On(std::string route, Handler handler) {
  const Base::MutexLock lock(impl->mutex);
  impl->handlers[std::move(route)] = std::move(handler);
}

void RealtimeServer::RefuseHandshakes(int code, const std::string& message) {
  // The message goes into the JSON as it is, so it must need no escaping: 401 and "no" give
  // {"code":401,"message":"no"}.
  AnswerHandshakesWith(R"({"code":)" + std::to_string(code) + R"(,"message":")" + message + R"("})");
}

// Connections that were accepted earlier keep working, as only a handshake looks at this text.
void RealtimeServer::AnswerHandshakesWith(std::string answer) {
  const Base::MutexLock lock(impl->mutex);
  impl->handshakeAnswer = std::move(answer);
}

// Cannot be undone. Connections stay open and are still read, and Push() and Kick() still send.
void RealtimeServer::GoSilent() {
  const Base::MutexLock lock(impl->mutex);
  impl->isSilent = true;
}

void RealtimeServer::Push(std::string route, std::string body) {
  asio::post(impl->context, [this, route = std::move(route), body = std::move(body)] {
    for (const auto& peer : std::set(impl->peers)) {
      // A push therefore always follows the handshake's answer in the outbox.
      if (peer->IsAcknowledged()) peer->Send({.Type = FrameType::Push, .Route = route, .Body = body});
    }
  });
}

void RealtimeServer::Kick(std::string reason) {
  asio::post(impl->context, [this, reason = std::move(reason)] {
    // Unlike a push, this also goes to peers whose handshake has not been accepted.
    for (const auto& peer : std::set(impl->peers)) peer->Send({.Type = FrameType::Kick, .Body = reason}, true);
  });
}

void RealtimeServer::DropConnections() {
  asio::post(impl->context, [this] {
    for (const auto& peer : std::set(impl->peers)) peer->Close();
  });
}

std::vector<std::string> RealtimeServer::Handshakes() const {
  const Base::MutexLock lock(impl->mutex);
  return impl->handshakes;
}

std::vector<RealtimeServer::Request> RealtimeServer::Requests() const {
  const Base::MutexLock lock(impl->mutex);
  return impl->requests;
}

// Counts on the server's thread and waits for the result, so it sees the effect of a
// DropConnections() called before it on the same thread. A handler must not call it, as it would
// wait for its own thread.
std::size_t RealtimeServer::OpenConnections() const {
  std::promise<std::size_t> count;
  asio::post(impl->context, [this, &count] { count.set_value(impl->peers.size()); });
  return count.get_future().get();
}

}  // namespace Testing
