#include "Runtime/Services/SafeDateTime/NtpClock.h"

namespace Corvana::Services::DateTime::Clock {

void NtpClock::Sync() {
  client.Sync([hook = OnFinishSync](const SntpOutcome& outcome) {
    if (!hook) return;
    if (outcome.ServerTime) return hook({.Success = true});
    hook({.Message = "[SafeDateTime] NtpClock - error while getting remote clock: " + outcome.Message,
          .ExceptionData = outcome.Failure});
  });
}

}  // namespace Corvana::Services::DateTime::Clock
