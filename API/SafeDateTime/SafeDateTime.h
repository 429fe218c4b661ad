#pragma once

#include <memory>

#include "base/DateTime.h"

namespace Corvana::Services {
namespace DateTime {
class DateChangedDetector;
}
namespace DateTime::Clock {
class ISafeDateTimeClock;
}

/// A UTC time that does not follow changes of the device's clock. It learns how far the device's clock is from a
/// network time source, keeps that offset in the stored settings, and trusts it again in a later run while the device's
/// boot instant has not moved.
///
/// Nothing builds it: the first use of any member starts it, once in each run of the application, and from then on its
/// hidden listener object drives it until the application quits. Main thread only.
class SafeDateTime {
 public:
  SafeDateTime() = delete;

  /// While validated, the device's time corrected by the offset; otherwise the last confirmed time, which stands still.
  /// Without any, that is the device's time at the first read.
  [[nodiscard]] static Base::DateTime UtcNow();

  /// Whether the offset is confirmed.
  [[nodiscard]] static bool Validated();

  // The service's own parts and steps, for its listener and its tests.

  [[nodiscard]] static DateTime::Clock::ISafeDateTimeClock& NtpClock();
  [[nodiscard]] static DateTime::Clock::ISafeDateTimeClock& HttpClock();

  /// At the listener's start: the check, then a sync.
  static void OnStart();
  /// Resuming while not validated syncs; then both ways the check runs and the last valid time is saved.
  static void OnPause(bool pausing);
  /// Adopts the first clock that is ready after a sync, and saves the last valid time every 10 minutes.
  static void OnUpdate();

  /// Starts both clocks; the first to be ready wins.
  static void SyncClock();
  /// Drops the validation when the boot instant has moved.
  static void CheckTime();
  /// Stores the current time as the last valid one, when validated.
  static void SaveLastValidTime();

  [[nodiscard]] static Base::DateTime LastValidTime();
  static void SetLastValidTime(Base::DateTime time);

 private:
  struct State;

  static State& Started();
  static void Start(State& state);
  static void SetValidated(bool validated);
  static void Adopt(State& state, DateTime::Clock::ISafeDateTimeClock& clock);

  static std::unique_ptr<State> current;
};

}  // namespace Corvana::Services
