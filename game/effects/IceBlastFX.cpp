/*
 * Adds two particle streams, shards and snowflakes, that start below the camera and are drawn in
 * towards the object. The source is worked out once, on creation, as an offset from the object,
 * which is why the object's rotation is held still from then on.
 */
#include "game/effects/IceBlastFX.h"

#include "engine/graphics/ParticleSystem.h"
#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;

void IceBlastFX::OnCreate() {
  constexpr float DistanceBelowCamera = 20;
  constexpr float JourneysPerSecond = 1.2f;
  Object().SetRotation(Base::NoRotation);
  const Transform eye = camera.Object().InWorld();
  const Vector3 source = eye.Position - eye.Up() * DistanceBelowCamera - Object().Position();

  for (const char* picture : {"art/effects/ice_shard.svg", "art/effects/snowflake.svg"}) {
    // The inward speed grows with the distance, so the journey takes 1 / 1.2, or about 0.83 s,
    // from anywhere. Ice emitted last, at 0.55 s, arrives at about 1.38 s, before PlayIceBlasts
    // removes the object at 1.5 s.
    Object().Add<ParticleSystem>(ParticleSettings{.Picture = {picture},
                                                  .Count = 16,
                                                  .EmissionTime = 0.55f,
                                                  .EmitterPosition = source,
                                                  .EmitterRadius = 2,
                                                  .Lifetime = {2},
                                                  .RadialVelocity = -JourneysPerSecond * glm::length(source),
                                                  .DegreesPerSecond = {-360, 360},
                                                  .Size = {0.45f, 0.8f}},
                                 DrawOrder::Effect);
  }
}

// A pedestrian who turns round must not swing the stream about.
void IceBlastFX::OnLateUpdate(float /*deltaTime*/) { Object().SetRotation(Base::NoRotation); }

}  // namespace Traffic
