#include "Runtime/Services/SafeDateTime/Jyv/NtpClock.h"

namespace Jyv::Core::Ntp {

void NtpClock::Sync() {
  client.Sync([onReady = OnReady](const Corvana::Services::DateTime::SntpOutcome& outcome) {
    if (outcome.ServerTime && onReady) onReady();
  });
}

}  // namespace Jyv::Core::Ntp
