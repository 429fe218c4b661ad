#pragma once

#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// From 0 to 1. Anything else becomes 0.
class Probability {
 public:
  constexpr Probability(double chance = 0) : value(chance >= 0 && chance <= 1 ? chance : 0) {}

  [[nodiscard]] constexpr double Value() const { return value; }

 private:
  double value;
};

struct TelemetryOptions {
  /// Milliseconds of real time between two exports.
  int FlushInterval = 10000;
  /// The chance that a run reports at all.
  Probability SamplingRate{};
  /// Attached to every data point.
  Base::TextMap AdditionalGlobalTags{};
};

using ITelemetryOptions = const TelemetryOptions;

}  // namespace Corvana::Platform
