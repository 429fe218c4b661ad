/*
 * Receives UDP requests on one asio thread and either answers them at once or queues their senders
 * until the test supplies a packet. The test's calls change the shared answer and queue under a
 * lock, and leave the sending itself to the server's thread by posting it. One receive is pending
 * at a time, and each one that succeeds starts the next.
 */
#include "tests/support/NtpServer.h"

#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>

#include "base/Mutex.h"

namespace Testing {

using asio::ip::udp;

/// The socket belongs to the server's thread; the rest is shared under the lock.
class NtpServer::Impl {
 public:
  Impl(const std::string& address, std::uint16_t port)
      : socket(context, udp::endpoint(asio::ip::make_address(address), port)) {
    // Queued before the thread starts, since run() returns at once when it finds no work.
    Receive();
    thread = std::thread([this] { context.run(); });
  }

  ~Impl() {
    // Abandons the pending receive, so that run() returns; the join then keeps the socket and
    // buffers alive until the thread is done with them.
    context.stop();
    thread.join();
  }

  [[nodiscard]] std::uint16_t Port() const { return socket.local_endpoint().port(); }

  // Setting the answer and emptying the queue under one lock means that a request arriving
  // meanwhile either is in the queue already or finds the answer, so none is missed or answered
  // twice.
  void AnswerFromNowOn(Packet packet) {
    const Base::MutexLock lock(mutex);
    answer = std::move(packet);
    for (const udp::endpoint& client : std::exchange(waiting, {})) Send(client, *answer);
  }

  // Leaves the standing answer unset, so later requests still queue up.
  void AnswerOldest(const Packet& packet) {
    const Base::MutexLock lock(mutex);
    if (waiting.empty()) throw std::logic_error("No NTP request is waiting.");
    Send(waiting.front(), packet);
    waiting.pop_front();
  }

  [[nodiscard]] std::vector<Packet> Requests() const {
    const Base::MutexLock lock(mutex);
    return requests;
  }

  [[nodiscard]] std::size_t WaitingCount() const {
    const Base::MutexLock lock(mutex);
    return waiting.size();
  }

 private:
  void Receive() {
    socket.async_receive_from(asio::buffer(received), sender, [this](const asio::error_code& error, std::size_t count) {
      if (error) return;
      {
        const Base::MutexLock lock(mutex);
        // Keeps just the bytes that arrived, not the whole buffer.
        requests.emplace_back(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(count));
        if (answer) {
          Send(sender, *answer);
        } else {
          waiting.push_back(sender);
        }
      }
      // Started only now, because the next receive overwrites the buffer and the sender that were
      // read above.
      Receive();
    });
  }

  // Callers may hold the lock and be on any thread: post never runs the lambda inside this call,
  // and the lambda has its own copies of the address and packet. A failed send is dropped, like a
  // datagram lost on the way.
  void Send(const udp::endpoint& client, const Packet& packet) {
    asio::post(context, [this, client, packet] {
      asio::error_code ignored;
      socket.send_to(asio::buffer(packet), client, 0, ignored);
    });
  }

  asio::io_context context;
  udp::socket socket;
  std::array<std::uint8_t, 512> received{};
  udp::endpoint sender;
  mutable Base::Mutex mutex;
  std::optional<Packet> answer;
  std::deque<udp::endpoint> waiting;
  std::vector<Packet> requests;
  std::thread thread;
};

NtpServer::NtpServer(const std::string& address, std::uint16_t port) : impl(std::make_unique<Impl>(address, port)) {}

NtpServer::~NtpServer() = default;

std::uint16_t NtpServer::Port() const { return impl->Port(); }

NtpServer::Packet NtpServer::AnswerGiving(Base::DateTime time) {
  const Base::TimeSpan sinceEra = time - Base::DateTime::Utc({.Year = 1900});
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEra);
  // The part below a second, scaled to units of 1/2^32 second: half a second becomes 2^31, sent as
  // the bytes 80 00 00 00. Multiplying before dividing keeps the precision.
  const auto fraction =
      static_cast<std::uint64_t>((sinceEra - seconds).count()) * (std::uint64_t{1} << 32) / Base::TimeSpan::period::den;
  Packet packet(48);
  // The leap bits 00, the version 100 and the mode 100 make up 0x24.
  packet[0] = 0x24;
  packet[1] = 1;
  for (int index = 0; index < 4; ++index) {
    // The transmit timestamp, high byte first, with shifts of 24, 16, 8 and 0. The casts keep the
    // low 32 bits of the seconds, which is how NTP's eras wrap.
    packet[40 + index] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(seconds.count()) >> (24 - 8 * index));
    packet[44 + index] = static_cast<std::uint8_t>(fraction >> (24 - 8 * index));
  }
  return packet;
}

void NtpServer::AnswerWith(Packet packet) { impl->AnswerFromNowOn(std::move(packet)); }

void NtpServer::AnswerOldest(const Packet& packet) { impl->AnswerOldest(packet); }

std::vector<NtpServer::Packet> NtpServer::Requests() const { return impl->Requests(); }

std::size_t NtpServer::WaitingCount() const { return impl->WaitingCount(); }

}  // namespace Testing
