/*
 * Keeps a box's axis-aligned bounds in step with its pose: the constructor and MoveTo recompute
 * them, while Rotate leaves the old ones standing until UpdateBounds is called.
 */
#include "game/physics/PhysicsObject.h"

namespace Traffic {

PhysicsObject::PhysicsObject(Base::Vector3 position, Base::Quaternion rotation, Base::Vector3 colliderCenter,
                             Base::Vector3 colliderSize)
    : Pose{position, rotation}, ColliderCenter(colliderCenter), ColliderSize(colliderSize) {
  UpdateBounds();
}

void PhysicsObject::UpdateBounds() {
  ColliderBounds = ManualBounds::GetBounds(Position + Rotation * ColliderCenter, ColliderSize, Rotation);
}

void PhysicsObject::MoveTo(const Pose& pose) {
  Position = pose.Position;
  Rotation = pose.Rotation;
  UpdateBounds();
}

// The new turn multiplies from the left, so the axis is in world space.
void PhysicsObject::Rotate(Base::Vector3 axis, float degrees) {
  Rotation = Base::RotationAbout(axis, degrees) * Rotation;
}

}  // namespace Traffic
