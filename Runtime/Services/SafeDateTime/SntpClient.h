#pragma once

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

/// SNTP over UDP, on a network thread of its own that the first look-up starts. Main thread only.
class SntpClient {
 public:
  /// Called on the network thread, at most once for each exchange. Not for a host that can't be found, which gets a
  /// warning on the console instead, nor for an exchange that a newer one or the client's end has stopped.
  using Completion = std::function<void(const SntpOutcome&)>;

  static constexpr std::size_t PacketSize = 48;

  /// The time servers in the setting "NtpServers", in the order to ask them.
  [[nodiscard]] static std::vector<std::string> ServersSetting();
  /// The setting "NtpPort". Throws std::runtime_error for one that is no port.
  [[nodiscard]] static std::uint16_t PortSetting();

  explicit SntpClient(std::uint16_t port);
  SntpClient(const SntpClient&) = delete;
  SntpClient& operator=(const SntpClient&) = delete;
  /// Stops the exchange without calling back, and waits for the network thread.
  ~SntpClient();

  /// Asks the host for the time, and stops the exchange before.
  void Exchange(const std::string& host, Completion completion);

  /// The server's transmit time in an answer; nothing when the packet is too short or says that it gives no time.
  [[nodiscard]] static std::optional<Base::DateTime> ReadAnswer(std::span<const std::uint8_t> packet);

 private:
  class Pending;
  struct Network;

  const std::uint16_t port;
  std::unique_ptr<Network> network;
  std::weak_ptr<Pending> last;
};

}  // namespace Corvana::Services::DateTime
