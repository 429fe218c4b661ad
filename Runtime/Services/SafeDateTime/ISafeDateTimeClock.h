#pragma once

#include "base/DateTime.h"

namespace Corvana::Services::DateTime::Clock {

/// A source of the server's time. Main thread only.
class ISafeDateTimeClock {
 public:
  virtual ~ISafeDateTimeClock() = default;

  /// Whether the latest sync has brought a server time.
  [[nodiscard]] virtual bool IsReady() const = 0;

  /// Starts a new sync; the clock is not ready until it brings a time. An earlier sync that is still under way no
  /// longer counts.
  virtual void Sync() = 0;

  /// What the server said at the latest sync. It does not advance.
  [[nodiscard]] virtual Base::DateTime GetServerTime() const = 0;

  /// The host's uptime when that answer arrived, which tells how long ago the server said it.
  [[nodiscard]] virtual Base::TimeSpan GetReceivedAt() const = 0;
};

}  // namespace Corvana::Services::DateTime::Clock
