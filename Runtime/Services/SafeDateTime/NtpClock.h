#pragma once

#include <string>
#include <vector>

#include "Runtime/Services/SafeDateTime/ISafeDateTimeClock.h"
#include "Runtime/Services/SafeDateTime/SafeDateTimeClockSyncData.h"
#include "Runtime/Services/SafeDateTime/SntpClient.h"

namespace Corvana::Services::DateTime::Clock {

/// Public time servers over SNTP, from the settings "NtpServers" and "NtpPort". Each sync asks the next server of the
/// list, starting with the second.
class NtpClock final : public ISafeDateTimeClock {
 public:
  [[nodiscard]] static std::vector<std::string> NistServers() { return SntpClient::ServersSetting(); }

  [[nodiscard]] bool IsReady() const override { return client.IsReady(); }
  void Sync() override;
  [[nodiscard]] Base::DateTime GetServerTime() const override { return client.ServerTime(); }
  [[nodiscard]] Base::TimeSpan GetReceivedAt() const override { return client.ReceivedAt(); }

  /// Told on the network thread at the end of each sync that begins while it is set, unless no server was found.
  SyncHook OnFinishSync;

 private:
  SntpClient client{NistServers(), SntpClient::PortSetting()};
};

}  // namespace Corvana::Services::DateTime::Clock
