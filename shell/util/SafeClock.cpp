/*
 * Reads the device's clock in whole Unix seconds and notes it beside the server's time.
 */
#include "shell/util/SafeClock.h"

#include "engine/host/Host.h"
#include "shell/util/Extensions.h"

namespace Utils {

std::int64_t SafeClock::SystemTimestamp() {
  const Base::TimeSpan sinceEpoch = Engine::Host::Current().UtcNow() - DateTimeExtensions::UnixEpoch;
  return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

void SafeClock::SetServerTimestamp(std::int64_t serverTimestamp) {
  safeTimestamp = serverTimestamp;
  // If the server says 940 at device time 1000, the offset is 60, and at 1010 Now() gives 950.
  systemTimestamp = SystemTimestamp();
}

}  // namespace Utils
