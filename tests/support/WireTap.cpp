/*
 * Relays TCP connections on a thread of its own: each client accepted gets a second connection to
 * the target, and two independent loops of reading, recording and writing carry the bytes, one
 * each way. The recorded bytes are shared with the callers under a mutex.
 */
#include "tests/support/WireTap.h"

#include <array>
#include <optional>
#include <thread>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "base/Mutex.h"

namespace Testing {

using asio::ip::tcp;

class WireTap::Impl {
 public:
  explicit Impl(int targetPort) : target(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(targetPort)) {
    acceptor.open(tcp::v4());
    // Port 0 lets the system pick a free one, which Port reads back.
    acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen();
    Accept();
    thread = std::thread([this] { context.run(); });
  }

  ~Impl() {
    // Posted, because the sockets are in use on the relay's thread. Closing them ends the pending
    // operations with errors, and without the work guard run() then returns, so that join can.
    asio::post(context, [this] {
      asio::error_code ignored;
      std::ignore = acceptor.close(ignored);
      for (const auto& pair : pairs) pair->Close();
      work.reset();
    });
    thread.join();
  }

  /// A client's connection and the one made for it to the target.
  struct Pair : std::enable_shared_from_this<Pair> {
    Pair(Impl& tap, tcp::socket client) : Tap(tap), Client(std::move(client)), Server(tap.context) {}

    void Start() {
      // Each handler holds the pair, which therefore outlives its pending operations.
      Server.async_connect(Tap.target, [self = shared_from_this()](const asio::error_code& error) {
        if (error) return self->Close();
        self->Pump(self->Client, self->Server, self->FromClient);
        self->Pump(self->Server, self->Client, self->FromServer);
      });
    }

    // The next read starts only when the write is done, so the buffer isn't overwritten while it
    // is being sent. Each direction has its own buffer.
    void Pump(tcp::socket& from, tcp::socket& to, std::array<char, 16384>& buffer) {
      from.async_read_some(asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](
                                                     const asio::error_code& error, std::size_t count) {
        // The end of a stream arrives as an error too, so when one side finishes, both connections
        // close.
        if (error) return self->Close();
        {
          // Recorded before being passed on: once the receiver has the bytes, Bytes shows them.
          const Base::MutexLock lock(self->Tap.mutex);
          self->Tap.bytes.append(buffer.data(), count);
        }
        asio::async_write(to, asio::buffer(buffer.data(), count),
                          [self, &from, &to, &buffer](const asio::error_code& failure, std::size_t) {
                            if (failure) return self->Close();
                            self->Pump(from, to, buffer);
                          });
      });
    }

    void Close() {
      asio::error_code ignored;
      std::ignore = Client.close(ignored);
      std::ignore = Server.close(ignored);
    }

    Impl& Tap;
    tcp::socket Client;
    tcp::socket Server;
    std::array<char, 16384> FromClient{};
    std::array<char, 16384> FromServer{};
  };

  void Accept() {
    acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
      if (error) return;
      const auto pair = std::make_shared<Pair>(*this, std::move(socket));
      pairs.push_back(pair);
      pair->Start();
      Accept();
    });
  }

  const tcp::endpoint target;
  // Declared before the acceptor and the pairs, so that it is destroyed after the sockets that use
  // it.
  asio::io_context context;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{asio::make_work_guard(context)};
  tcp::acceptor acceptor{context};
  std::vector<std::shared_ptr<Pair>> pairs;
  std::thread thread;

  mutable Base::Mutex mutex;
  std::string bytes;
};

WireTap::WireTap(int targetPort) : impl(std::make_unique<Impl>(targetPort)) {}

WireTap::~WireTap() = default;

int WireTap::Port() const { return impl->acceptor.local_endpoint().port(); }

std::string WireTap::Bytes() const {
  const Base::MutexLock lock(impl->mutex);
  return impl->bytes;
}

}  // namespace Testing
