#pragma once

#include "base/Geometry.h"

namespace Traffic {

struct Pose {
  Base::Vector3 Position{0};
  Base::Quaternion Rotation = Base::NoRotation;

  bool operator==(const Pose&) const = default;
};

namespace ManualBounds {

/// The axis-aligned bounds of a box that is turned about its centre.
[[nodiscard]] inline Base::Bounds GetBounds(Base::Vector3 position, Base::Vector3 size, Base::Quaternion rotation) {
  return Base::Bounds::Around(position, size, rotation);
}

}  // namespace ManualBounds

/// A box that moves without physics. Its bounds follow its pose only through UpdateBounds and MoveTo.
struct PhysicsObject : Pose {
  PhysicsObject() = default;
  PhysicsObject(Base::Vector3 position, Base::Quaternion rotation, Base::Vector3 colliderCenter,
                Base::Vector3 colliderSize);

  /// In the body's own frame.
  Base::Vector3 ColliderCenter{0};
  Base::Vector3 ColliderSize{0};
  Base::Bounds ColliderBounds;

  [[nodiscard]] Base::Vector3 Forward() const { return Rotation * Base::ForwardAxis; }
  [[nodiscard]] Base::Vector3 Right() const { return Rotation * Base::RightAxis; }
  [[nodiscard]] bool Touches(const PhysicsObject& other) const { return ColliderBounds.Touches(other.ColliderBounds); }

  void UpdateBounds();
  void MoveTo(const Pose& pose);
  void Rotate(Base::Vector3 axis, float degrees);

  bool operator==(const PhysicsObject&) const = default;
};

}  // namespace Traffic
