#pragma once

#include "base/Geometry.h"

namespace Engine {

using Base::Quaternion;
using Base::Rect;
using Base::Vector2;
using Base::Vector3;

/// Scales, then turns, then moves.
struct Transform {
  Vector3 Position{0};
  Quaternion Rotation = Base::NoRotation;
  Vector3 Scale{1};

  [[nodiscard]] Vector3 Apply(Vector3 point) const { return Position + Rotation * (Scale * point); }
  [[nodiscard]] Vector3 Undo(Vector3 point) const { return glm::conjugate(Rotation) * (point - Position) / Scale; }

  /// A child's transform as seen from outside this one. An uneven scale stretches a turned child without skewing it.
  [[nodiscard]] Transform Apply(const Transform& child) const {
    return {Apply(child.Position), Rotation * child.Rotation, Scale * child.Scale};
  }

  [[nodiscard]] Vector3 Right() const { return Rotation * Base::RightAxis; }
  [[nodiscard]] Vector3 Up() const { return Rotation * Base::UpAxis; }
  [[nodiscard]] Vector3 Forward() const { return Rotation * Base::ForwardAxis; }
};

}  // namespace Engine
