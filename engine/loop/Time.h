#pragma once

#include <chrono>

#include "engine/Ambient.h"
#include "engine/Basics.h"

namespace Engine {

/// Game time: the frames' time multiplied by the time scale. It belongs to the main thread.
class Time : public Ambient<Time> {
 public:
  static constexpr std::chrono::milliseconds FixedStep{20};
  static constexpr float FixedDelta = std::chrono::duration<float>(FixedStep).count();

  /// A longer frame counts as this long, which caps the fixed steps that catch up after a stall.
  static constexpr std::chrono::milliseconds LongestFrame{200};

  float Scale = 1;
  int TargetFrameRate = 60;

  /// Since the application started.
  [[nodiscard]] Seconds Now() const { return now; }

  /// Since the application started, as the frames have reported it: without the time scale, and also while paused.
  [[nodiscard]] Seconds RealTimeSinceStartup() const { return realNow; }

  /// How far this frame lies between the last fixed step and the next, from 0 to 1, for views that interpolate.
  [[nodiscard]] float FixedStepFraction() const { return static_cast<float>(unstepped / Seconds(FixedStep)); }

  /// Each frame, paused or not.
  void AdvanceRealTime(std::chrono::nanoseconds elapsed) { realNow += elapsed; }

  /// Returns the frame's length in game time.
  std::chrono::nanoseconds BeginFrame(Seconds elapsed);

  /// True once for each fixed step that has come due.
  [[nodiscard]] bool TakeFixedStep();

 private:
  // Whole nanoseconds, so that no rounding error adds up to a step too many or too few.
  std::chrono::nanoseconds now{0};
  std::chrono::nanoseconds unstepped{0};
  std::chrono::nanoseconds realNow{0};
};

/// Rounded, and limited to what can be added up safely: from zero to some thirty years.
[[nodiscard]] std::chrono::nanoseconds ToNanoseconds(Seconds duration);

}  // namespace Engine
