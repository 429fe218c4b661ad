#pragma once

namespace Traffic {

[[nodiscard]] constexpr float InCubic(float t) { return t * t * t; }

[[nodiscard]] constexpr float InOutCubic(float t) { return t < 0.5f ? 4 * InCubic(t) : 1 - InCubic(2 * (1 - t)) / 2; }

/// The linear map of one range onto another; it goes on beyond their ends.
[[nodiscard]] constexpr float Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
  return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
}

}  // namespace Traffic
