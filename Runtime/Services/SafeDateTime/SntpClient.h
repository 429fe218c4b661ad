#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "base/DateTime.h"

namespace Corvana::Services::DateTime {

/// How one exchange with a time server ended: a reading, or the failure of the socket or of the answer.
struct SntpOutcome {
  std::optional<Base::DateTime> ServerTime;
  /// The host's uptime when the answer came.
  Base::TimeSpan ReceivedAt{0};
  std::exception_ptr Failure;
  std::string Message;
};

/// SNTP over UDP for the NTP clocks. Each sync asks the next of the servers, starting with the second, and stops the
/// one before; the network thread starts with the first look-up. Main thread only, but for the completions.
class SntpClient {
 public:
  /// Called on the network thread once a sync's exchange has ended, after the reading is in place. Not for a host that
  /// can't be found, which gets a warning on the console instead, nor for an exchange that a newer sync or the client's
  /// end has stopped.
  using Completion = std::function<void(const SntpOutcome&)>;

  static constexpr std::size_t PacketSize = 48;

  /// The time servers in the setting "NtpServers", in the order to ask them.
  [[nodiscard]] static std::vector<std::string> ServersSetting();
  /// The setting "NtpPort". Throws std::runtime_error for one that is no port.
  [[nodiscard]] static std::uint16_t PortSetting();

  SntpClient(std::vector<std::string> servers, std::uint16_t port);
  SntpClient(const SntpClient&) = delete;
  SntpClient& operator=(const SntpClient&) = delete;
  /// Stops the exchange without calling back, and waits for the network thread.
  ~SntpClient();

  void Sync(Completion completion);

  /// Whether the latest sync has brought a time.
  [[nodiscard]] bool IsReady() const;
  /// What that sync brought, or nothing.
  [[nodiscard]] Base::DateTime ServerTime() const;
  [[nodiscard]] Base::TimeSpan ReceivedAt() const;

  /// The server's transmit time in an answer, in the era of NTP seconds nearest the device's time; nothing when the
  /// packet is too short or says that it gives no time.
  [[nodiscard]] static std::optional<Base::DateTime> ReadAnswer(std::span<const std::uint8_t> packet,
                                                                Base::DateTime deviceNow);

 private:
  class Pending;
  struct Network;
  /// What one sync found. The network thread writes it once, and then sets the flag.
  struct Reading {
    std::atomic<bool> Ready = false;
    Base::DateTime ServerTime;
    Base::TimeSpan ReceivedAt{0};
  };

  const std::vector<std::string> servers;
  const std::uint16_t port;
  std::uint32_t lastServer = 0;
  std::shared_ptr<Reading> reading = std::make_shared<Reading>();
  std::unique_ptr<Network> network;
  std::weak_ptr<Pending> last;
};

}  // namespace Corvana::Services::DateTime
