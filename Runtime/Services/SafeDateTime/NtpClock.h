#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Services/SafeDateTime/ISafeDateTimeClock.h"
#include "Runtime/Services/SafeDateTime/SafeDateTimeClockSyncData.h"
#include "Runtime/Services/SafeDateTime/SntpClient.h"

namespace Corvana::Services::DateTime::Clock {

/// Public time servers over SNTP. Each sync asks the next server of the list, starting with the second.
class NtpClock final : public ISafeDateTimeClock {
 public:
  /// From the settings "NtpServers" and "NtpPort".
  NtpClock() = default;

  [[nodiscard]] static std::vector<std::string> NistServers() { return SntpClient::ServersSetting(); }

  [[nodiscard]] bool IsReady() const override { return reading->Ready.load(std::memory_order_acquire); }
  void Sync() override;
  [[nodiscard]] Base::DateTime GetServerTime() const override {
    return IsReady() ? reading->ServerTime : Base::DateTime();
  }
  [[nodiscard]] Base::TimeSpan GetReceivedAt() const override {
    return IsReady() ? reading->ReceivedAt : Base::TimeSpan(0);
  }

  /// Told on the network thread at the end of each sync that begins while it is set, unless no server was found.
  SyncHook OnFinishSync;

 private:
  /// What one sync found. The network thread writes it once, and then sets the flag.
  struct Reading {
    std::atomic<bool> Ready = false;
    Base::DateTime ServerTime;
    Base::TimeSpan ReceivedAt{0};
  };

  const std::vector<std::string> servers = NistServers();
  std::uint32_t lastServer = 0;
  std::shared_ptr<Reading> reading = std::make_shared<Reading>();
  SntpClient client{SntpClient::PortSetting()};
};

}  // namespace Corvana::Services::DateTime::Clock
