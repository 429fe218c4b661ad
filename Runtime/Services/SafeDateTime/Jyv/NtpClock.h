#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Services/SafeDateTime/NtpClock.h"

namespace Jyv::Core::Ntp {

/// The older NTP clock, which nothing uses now: the same servers and exchange, told through properties and a callback.
class NtpClock {
 public:
  [[nodiscard]] bool Ready() const { return client.IsReady(); }
  [[nodiscard]] Base::DateTime ServerTime() const { return client.ServerTime(); }

  void Sync();

  /// Called on the network thread after each exchange that brings a time. Failures end silently.
  std::function<void()> OnReady;

 private:
  using SntpClient = Corvana::Services::DateTime::SntpClient;

  const std::uint16_t m_port = SntpClient::PortSetting();
  const std::vector<std::string> srvs = Corvana::Services::DateTime::Clock::NtpClock::NistServers();
  SntpClient client{srvs, m_port};
};

}  // namespace Jyv::Core::Ntp
