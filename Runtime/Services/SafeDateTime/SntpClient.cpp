/*
 * Asks a time server over UDP for the time and keeps the latest answer for the main thread to
 * read. Sync makes a fresh Reading and a Pending, which goes on the network thread from look-up to
 * connect, send and receive, each handler starting the next step. Begin and Stop reach that thread
 * through asio::post, so a Pending needs no lock. The result comes back through the Reading, whose
 * flag is set after its values.
 */
#include "Runtime/Services/SafeDateTime/SntpClient.h"

#include <array>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <fmt/core.h>

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/web/Url.h"

namespace Corvana::Services::DateTime {
namespace {

using asio::ip::udp;

constexpr std::uint8_t ClientRequest = 0x23;  // No leap warning, version 4, mode 3 (client).
// Offset of the transmit time: four bytes of whole seconds, then four of fraction, both
// big-endian.
constexpr std::size_t TransmitTime = 40;

void WarnOfLookUp(const asio::error_code& error) {
  Base::Console::Warning("Exception occurred acquiring NTP server: {}", error.message());
}

std::uint32_t BigEndianAt(std::span<const std::uint8_t> packet, std::size_t offset) {
  return (std::uint32_t{packet[offset]} << 24) | (std::uint32_t{packet[offset + 1]} << 16) |
         (std::uint32_t{packet[offset + 2]} << 8) | std::uint32_t{packet[offset + 3]};
}

}  // namespace

struct SntpClient::Network {
  asio::io_context Context;
  // Keeps run() from returning while no exchange is pending, so that one thread serves later syncs
  // too.
  asio::executor_work_guard<asio::io_context::executor_type> Work = asio::make_work_guard(Context);
  // Declared last, since the thread uses the context as soon as it starts.
  std::thread Thread{[this] { Context.run(); }};
};

/// One exchange, which its handlers keep alive; everything but its construction happens on the network thread.
class SntpClient::Pending : public std::enable_shared_from_this<Pending> {
 public:
  Pending(asio::io_context& context, Completion completion)
      : resolver(context), socket(context), completion(std::move(completion)) {}

  void Begin(const std::string& host, std::uint16_t port) {
    resolver.async_resolve(
        udp::v4(), host, std::to_string(port),
        [self = shared_from_this()](const asio::error_code& error, const udp::resolver::results_type& found) {
          self->Resolved(error, found);
        });
  }

  void Stop() {
    // Cancelling can't take back a handler that is already queued with success, so each handler
    // looks at this flag first.
    isStopped = true;
    resolver.cancel();
    asio::error_code ignored;
    std::ignore = socket.close(ignored);
  }

 private:
  void Resolved(const asio::error_code& error, const udp::resolver::results_type& found) {
    if (isStopped) return;
    if (error) return WarnOfLookUp(error);
    if (found.empty()) return Base::Console::Warning("No NTP server found!");
    // Connecting a UDP socket sends nothing; it fixes the peer, so that datagrams from other
    // addresses are not received. Only the first address found is tried.
    socket.async_connect(found.begin()->endpoint(),
                         [self = shared_from_this()](const asio::error_code& failure) { self->Connected(failure); });
  }

  void Connected(const asio::error_code& error) {
    if (isStopped) return;
    if (error) return Fail(error);
    packet.fill(0);
    packet[0] = ClientRequest;
    socket.async_send(asio::buffer(packet), [self = shared_from_this()](const asio::error_code& failure, std::size_t) {
      self->Sent(failure);
    });
  }

  void Sent(const asio::error_code& error) {
    if (isStopped) return;
    if (error) return Fail(error);
    // The answer overwrites the request in the same buffer. The wait ends with a datagram, an
    // error or Stop.
    socket.async_receive(asio::buffer(packet),
                         [self = shared_from_this()](const asio::error_code& failure, std::size_t count) {
                           self->Received(failure, count);
                         });
  }

  void Received(const asio::error_code& error, std::size_t count) {
    if (isStopped) return;
    if (error) return Fail(error);
    // Measured at once, so that the time that the answer then waits for the main thread counts as the server's.
    SntpOutcome outcome;
    {
      // The pin is let go at the end of this block, before the completion runs. Without a host
      // there are no clocks to read, and the exchange ends without a completion.
      const auto host = Engine::Host::PinOrNull();
      if (!host) return;
      outcome = {.ServerTime = ReadAnswer(std::span(packet).first(count), host->UtcNow()),
                 .ReceivedAt = host->Uptime()};
    }
    Stop();
    if (!outcome.ServerTime) {
      outcome.Message = "The time server's answer holds no time.";
      outcome.Failure = std::make_exception_ptr(std::runtime_error(outcome.Message));
    }
    completion(outcome);
  }

  void Fail(const asio::error_code& error) {
    Stop();
    completion({.Failure = std::make_exception_ptr(asio::system_error(error)), .Message = error.message()});
  }

  udp::resolver resolver;
  udp::socket socket;
  std::array<std::uint8_t, PacketSize> packet{};
  Completion completion;
  bool isStopped = false;
};

std::vector<std::string> SntpClient::ServersSetting() {
  return Engine::Application::Current().Info().Settings.Get<std::vector<std::string>>("NtpServers");
}

std::uint16_t SntpClient::PortSetting() {
  return Engine::Application::Current().Info().Settings.Get<std::uint16_t>("NtpPort");
}

SntpClient::SntpClient(std::vector<std::string> servers, std::uint16_t port)
    : servers(std::move(servers)), port(port) {}

SntpClient::~SntpClient() {
  if (!network) return;
  // Handlers still queued are not run. The join must come before the members go, as destroying a
  // joinable std::thread terminates the program.
  network->Context.stop();
  network->Thread.join();
}

void SntpClient::Sync(Completion completion) {
  // A new object, not a reset one: an older exchange that still finishes writes to its own
  // Reading, which is no longer asked. IsReady is false from here until this sync succeeds, even
  // when there are no servers.
  reading = std::make_shared<Reading>();
  if (const auto previous = last.lock()) asio::post(network->Context, [previous] { previous->Stop(); });
  if (servers.empty()) return;
  // With three servers the order is 1, 2, 0, 1; with one it stays 0.
  lastServer = (lastServer + 1) % servers.size();
  const std::string& host = servers[lastServer];
  if (Engine::IsNowhere(host)) return WarnOfLookUp(asio::error::host_not_found);

  if (!network) network = std::make_unique<Network>();
  auto record = [reading = reading, completion = std::move(completion)](const SntpOutcome& outcome) {
    if (outcome.ServerTime) {
      reading->ServerTime = *outcome.ServerTime;
      reading->ReceivedAt = outcome.ReceivedAt;
      // Pairs with the acquire in IsReady: whoever sees true also sees the two values written
      // above.
      reading->Ready.store(true, std::memory_order_release);
    }
    if (completion) completion(outcome);
  };
  const auto pending = std::make_shared<Pending>(network->Context, std::move(record));
  last = pending;
  asio::post(network->Context, [pending, host, port = port] { pending->Begin(host, port); });
}

bool SntpClient::IsReady() const { return reading->Ready.load(std::memory_order_acquire); }

Base::DateTime SntpClient::ServerTime() const { return IsReady() ? reading->ServerTime : Base::DateTime(); }

Base::TimeSpan SntpClient::ReceivedAt() const { return IsReady() ? reading->ReceivedAt : Base::TimeSpan(0); }

std::optional<Base::DateTime> SntpClient::ReadAnswer(std::span<const std::uint8_t> packet, Base::DateTime deviceNow) {
  constexpr unsigned ServerMode = 4, Unsynchronized = 3, LastStratum = 15;
  if (packet.size() < PacketSize) return std::nullopt;
  const unsigned leap = packet[0] >> 6u, mode = packet[0] & 7u, stratum = packet[1];
  const std::uint64_t seconds = BigEndianAt(packet, TransmitTime);
  const std::uint64_t fraction = BigEndianAt(packet, TransmitTime + 4);
  if (mode != ServerMode || stratum < 1 || stratum > LastStratum || leap == Unsynchronized ||
      (seconds == 0 && fraction == 0)) {
    return std::nullopt;
  }

  // The seconds wrap every 136 years, first in 2036: of the eras, the one nearest the device's clock is meant.
  static const Base::DateTime Era = Base::DateTime::Utc({.Year = 1900});
  const auto deviceSeconds = std::chrono::floor<std::chrono::seconds>(deviceNow - Era).count();
  // The unsigned difference wraps, and the cast makes it signed. With the device at 4294967290 and
  // the server sending 5 it is 11, which gives 4294967301: second 5 of the next era.
  const auto ahead =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) - static_cast<std::uint32_t>(deviceSeconds));
  const std::chrono::seconds sinceEra(deviceSeconds + ahead);
  // The fraction counts in units of 1/2^32 second: 2147483648 * 1000 >> 32 is 500 ms. The product
  // needs the 64-bit type.
  return Era + sinceEra + std::chrono::milliseconds((fraction * 1000) >> 32);
}

}  // namespace Corvana::Services::DateTime
