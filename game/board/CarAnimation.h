#pragma once

#include "engine/animation/Animator.h"

namespace Traffic {

/// Squashes and shakes its object, a vehicle's body.
class CarAnimation : public Engine::Component {
 public:
  void PlayIdleAnimation() { animator->Play("Idle"); }
  void PlayMovingAnimation() { animator->Play("Moving"); }
  void PlayActiveCollisionAnimation() { animator->Play("ActiveCrash"); }
  void PlayPassiveBackCollisionAnimation() { animator->Play("PassiveBackCrash"); }

 private:
  void OnCreate() override;

  Engine::Animator* animator = nullptr;
};

}  // namespace Traffic
