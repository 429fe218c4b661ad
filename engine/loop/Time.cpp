/*
 * Turns frame lengths into game time and deals that out in fixed steps.
 */
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

std::chrono::nanoseconds Time::BeginFrame(Seconds elapsed) {
  // The cap comes before the scale: 0.5 s at scale 2 gives 0.4 s.
  const auto delta = ToNanoseconds(std::min<Seconds>(elapsed, LongestFrame) * Scale);
  now += delta;
  unstepped += delta;
  return delta;
}

bool Time::TakeFixedStep() {
  if (unstepped < FixedStep) return false;
  unstepped -= FixedStep;
  return true;
}

std::chrono::nanoseconds ToNanoseconds(Seconds duration) {
  constexpr Seconds Longest{1e9};
  // NaN fails the comparison and becomes zero too.
  return std::chrono::round<std::chrono::nanoseconds>(duration.count() > 0 ? std::min(duration, Longest) : Seconds(0));
}

}  // namespace Engine
