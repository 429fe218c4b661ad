#include "Runtime/Services/SafeDateTime/NtpClock.h"

namespace Corvana::Services::DateTime::Clock {

void NtpClock::Sync() {
  reading = std::make_shared<Reading>();
  if (servers.empty()) return;
  lastServer = (lastServer + 1) % servers.size();
  client.Exchange(servers[lastServer], [reading = reading, hook = OnFinishSync](const SntpOutcome& outcome) {
    if (outcome.ServerTime) {
      reading->ServerTime = *outcome.ServerTime;
      reading->ReceivedAt = outcome.ReceivedAt;
      reading->Ready.store(true, std::memory_order_release);
    }
    if (!hook) return;
    if (outcome.ServerTime) return hook({.Success = true});
    hook({.Message = "[SafeDateTime] NtpClock - error while getting remote clock: " + outcome.Message,
          .ExceptionData = outcome.Failure});
  });
}

}  // namespace Corvana::Services::DateTime::Clock
