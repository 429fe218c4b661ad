#pragma once

#include "engine/graphics/Camera.h"

namespace Traffic {

/// Ice that streams from below the screen to its object.
class IceBlastFX : public Engine::Component {
 public:
  explicit IceBlastFX(const Engine::Camera& camera) : camera(camera) {}

 private:
  void OnCreate() override;
  void OnLateUpdate(float deltaTime) override;

  const Engine::Camera& camera;
};

}  // namespace Traffic
