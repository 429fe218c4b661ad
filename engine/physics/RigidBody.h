#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A body of unit mass that, once loose, falls to the ground and skids and spins to a halt. It collides with nothing.
class RigidBody : public Component {
 public:
  /// A kinematic body stays where it is put, and takes no impulse. It starts that way.
  void SetKinematic(bool kinematic);

  void AddImpulse(Vector3 impulse);

 private:
  void OnFixedUpdate(float deltaTime) override;

  Vector3 velocity{0};
  bool isKinematic = true;
};

}  // namespace Engine
