#pragma once

#include "base/DateTime.h"

namespace Corvana::Services::DateTime {

/// Tells a change of the device's clock by the instant at which the device seems to have started: its UTC time less
/// its uptime. Setting the clock moves that instant by as much; so does a restart of the device. Main thread only.
class DateChangedDetector {
 public:
  /// Reads the boot instant that was stored when the offset was last confirmed.
  DateChangedDetector();

  /// Trusts the current boot instant from now on, also in later runs.
  void ValidateDate();

  /// Whether the current boot instant is less than 10 seconds from the trusted one.
  [[nodiscard]] bool IsDateSameSinceLastValidation() const;

  /// To the millisecond.
  [[nodiscard]] static Base::DateTime GetUtcBootTime();

 private:
  /// The start of year 1 when none was stored.
  Base::DateTime lastTrustableBootTime;
};

}  // namespace Corvana::Services::DateTime
