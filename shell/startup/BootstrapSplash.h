#pragma once

#include "engine/scene/SceneObject.h"

namespace App {

/// The splash screen, which covers everything from the first frame until it is released.
class BootstrapSplash : public Engine::Component {
 public:
  /// The template of the splash's object.
  static void Build(Engine::SceneObject& object);

  /// The splash disappears in its next frame.
  static void Release() { release = true; }

 private:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

  static inline bool release = false;
};

}  // namespace App
