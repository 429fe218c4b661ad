#include "Runtime/Services/SafeDateTime/DateChangedDetector.h"

#include "engine/host/Host.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Services::DateTime {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view BootTimeKey = "SafeDateTimeBoot";

}  // namespace

DateChangedDetector::DateChangedDetector() {
  if (const auto stored = Engine::StoredSettings::Current().GetText(BootTimeKey)) {
    lastTrustableBootTime = Base::DateTime::ParseInvariant(*stored).value_or(Base::DateTime());
  }
}

void DateChangedDetector::ValidateDate() {
  lastTrustableBootTime = GetUtcBootTime();
  Engine::StoredSettings::Current().Set(BootTimeKey, lastTrustableBootTime.ToInvariantString());
}

bool DateChangedDetector::IsDateSameSinceLastValidation() const {
  const Base::TimeSpan difference = GetUtcBootTime() - lastTrustableBootTime;
  return difference < 10s && difference > -10s;
}

Base::DateTime DateChangedDetector::GetUtcBootTime() {
  const Engine::Host& host = Engine::Host::Current();
  return host.UtcNow() - std::chrono::round<std::chrono::milliseconds>(host.Uptime());
}

}  // namespace Corvana::Services::DateTime
