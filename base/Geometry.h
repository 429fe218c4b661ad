#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// In the world x points right, y up and z forward; a positive turn about y takes forward to the right.
// On the screen x points right and y up.
namespace Base {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr Vector3 RightAxis{1, 0, 0};
inline constexpr Vector3 UpAxis{0, 1, 0};
inline constexpr Vector3 ForwardAxis{0, 0, 1};
inline constexpr Quaternion NoRotation{1, 0, 0, 0};

[[nodiscard]] inline Quaternion RotationAbout(Vector3 axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

/// Equal but for rounding.
[[nodiscard]] inline bool Approximately(float left, float right) {
  return std::abs(left - right) <= 1e-6f * std::max(std::abs(left), std::abs(right));
}

struct Rect {
  Vector2 Min{0};
  Vector2 Size{0};

  [[nodiscard]] Vector2 Max() const { return Min + Size; }
  [[nodiscard]] Vector2 Center() const { return Min + Size / 2.0f; }
  [[nodiscard]] bool Contains(Vector2 point) const {
    return point.x >= Min.x && point.x <= Max().x && point.y >= Min.y && point.y <= Max().y;
  }

  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vector3 Center{0};
  /// Half of the size.
  Vector3 Extents{0};

  /// The bounds of a box of that size, turned about its centre.
  [[nodiscard]] static Bounds Around(Vector3 center, Vector3 size, Quaternion rotation) {
    const Vector3 half = size / 2.0f;
    return {center, glm::abs(rotation * RightAxis * half.x) + glm::abs(rotation * UpAxis * half.y) +
                        glm::abs(rotation * ForwardAxis * half.z)};
  }

  [[nodiscard]] Vector3 Min() const { return Center - Extents; }
  [[nodiscard]] Vector3 Max() const { return Center + Extents; }

  /// Boxes that only share a face touch.
  [[nodiscard]] bool Touches(const Bounds& other) const {
    const auto overlapOn = [&](int axis) {
      return Center[axis] - Extents[axis] <= other.Center[axis] + other.Extents[axis] &&
             other.Center[axis] - other.Extents[axis] <= Center[axis] + Extents[axis];
    };
    return overlapOn(0) && overlapOn(2) && overlapOn(1);
  }

  bool operator==(const Bounds&) const = default;
};

}  // namespace Base
