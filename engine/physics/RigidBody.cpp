/*
 * Moves a loose body by one fixed step at a time: gravity changes the velocity, the velocity the
 * position, and the plane at height 0 stops the fall and brakes the slide.
 */
#include "engine/physics/RigidBody.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float GroundDeceleration = 3.5f;
constexpr float SpinDegreesPerUnit = 360;

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (kinematic) velocity = Vector3(0);
}

void RigidBody::AddImpulse(Vector3 impulse) {
  if (!isKinematic) velocity += impulse;
}

void RigidBody::OnFixedUpdate(float deltaTime) {
  if (isKinematic) return;
  const Transform placed = Object().InWorld();
  velocity.y -= Gravity * deltaTime;
  Vector3 position = placed.Position + velocity * deltaTime;

  const float groundSpeed = glm::length(Vector2(velocity.x, velocity.z));
  if (position.y <= 0) {
    position.y = velocity.y = 0;
    const float braking = GroundDeceleration * deltaTime;
    // At 0.7 units a second and a step of 0.02 s, braking is 0.07 and the factor 0.9. A speed no
    // greater than the braking becomes 0, which also avoids dividing by zero.
    velocity *= groundSpeed > braking ? 1 - braking / groundSpeed : 0;
  }

  Object().SetPosition(position);
  // Uses the speed from before the braking: 1 unit a second for 0.02 s turns the body by 7.2
  // degrees.
  const Quaternion spin = Base::RotationAbout(Base::UpAxis, groundSpeed * deltaTime * SpinDegreesPerUnit);
  // Normalized each step, so that rounding errors don't build up in the rotation.
  Object().SetRotation(glm::normalize(spin * placed.Rotation));
}

}  // namespace Engine
