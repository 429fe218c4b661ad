#pragma once

#include "base/Geometry.h"

// Rotations for whatever feeds the game state. They use only arithmetic and square roots, which every processor rounds
// alike; the C library's trigonometry differs from one platform to the next.
namespace Traffic {

/// The turn about the vertical axis that faces the direction; none for a vertical or zero direction.
[[nodiscard]] Base::Quaternion Facing(Base::Vector3 direction);

/// The turn about the vertical axis by a multiple of 45 degrees.
[[nodiscard]] Base::Quaternion Heading(int degrees);

/// Along the shorter great arc, at constant speed. The fraction lies in 0 to 1.
[[nodiscard]] Base::Quaternion Slerp(Base::Quaternion from, Base::Quaternion to, float fraction);

/// Along the shorter chord. The fraction lies in 0 to 1.
[[nodiscard]] Base::Quaternion Lerp(Base::Quaternion from, Base::Quaternion to, float fraction);

[[nodiscard]] Base::Quaternion RotateTowards(Base::Quaternion from, Base::Quaternion to, float maxDegrees);

/// The same angle in 0 to 359.
[[nodiscard]] constexpr int NormalizedDegrees(int degrees) { return (degrees % 360 + 360) % 360; }

}  // namespace Traffic
