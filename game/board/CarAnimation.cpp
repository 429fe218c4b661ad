/*
 * Drives a vehicle body's local transform through an Animator with four named states. Each state's
 * pose function computes a whole transform from the progress alone, so no pose builds on the one
 * before.
 */
#include "game/board/CarAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// Swings that many times to either side, and has died down at a progress of 1.
float Wobble(float progress, float swings) {
  // With 1 swing this is a single hump, 0.5 at a progress of 0.5. It is 0 at both ends, so a pose
  // starts and ends at rest.
  return std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
}

Transform Stretched(float amount) { return {.Scale = {1 - amount, 1, 1 + amount}}; }

Transform PullingAway(float progress) { return Stretched(0.16f * Wobble(progress, 1)); }

Transform Recoiling(float progress) {
  Transform pose = Stretched(-0.2f * Wobble(progress, 3));
  pose.Position.z = -0.4f * Wobble(progress, 1);
  return pose;
}

Transform Shaken(float progress) { return {.Rotation = Base::RotationAbout(Base::UpAxis, 11 * Wobble(progress, 5))}; }

}  // namespace

void CarAnimation::OnCreate() {
  const auto state = [this](Seconds duration, Transform (*poseAt)(float)) {
    // The lambda outlives OnCreate, so it holds `poseAt` by value.
    return AnimationState{.Duration = duration, .Pose = [this, poseAt](float at) { Object().Local = poseAt(at); }};
  };
  // The names must match those that the Play methods pass.
  animator = &Object().Add<Animator>(Animator::States{{"Idle", state(1s, [](float) { return Transform(); })},
                                                      {"Moving", state(0.35s, PullingAway)},
                                                      {"ActiveCrash", state(0.45s, Recoiling)},
                                                      {"PassiveBackCrash", state(0.55s, Shaken)}});
}

}  // namespace Traffic
