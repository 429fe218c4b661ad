#pragma once

#include <random>
#include <vector>

#include "engine/graphics/Renderers.h"

namespace Engine {

/// Lengths are in the object's own space, times in seconds. Each particle draws its own value from a range.
struct ParticleSettings {
  struct Range {
    float Low = 0;
    float High = Low;
  };

  Sprite Picture;
  std::vector<Color> Tints{White};

  /// That many particles, spread evenly over that time.
  int Count = 10;
  float EmissionTime = 0;
  /// The centre and radius of the disc in which they are born.
  Vector3 EmitterPosition{0};
  float EmitterRadius = 0;

  Range Lifetime{1};
  /// In a random direction, slowing to a halt at the end of the particle's life.
  Range Speed;
  /// Constant and away from the object. A negative one draws particles in, and they end when they arrive.
  float RadialVelocity = 0;
  Range DegreesPerSecond;
  Range Size{0.2f};
  /// What the size is multiplied by at the end, when the particle has also faded out.
  float FinalScale = 1;
};

/// Emits once, from its start; the settings can be changed until then.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem(ParticleSettings settings, int order);

  ParticleSettings Settings;

  void Draw(IPainter& painter, const Affine& toScreen) override;

 private:
  struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Degrees;
    float DegreesPerSecond;
    float Size;
    float Lifetime;
    Color Tint;
    float Age = 0;
  };

  void OnUpdate(float deltaTime) override;
  void Move(Particle& particle, float deltaTime) const;
  Particle Emit();
  float Pick(ParticleSettings::Range range);
  Vector2 PickDirection();

  std::minstd_rand random;
  std::vector<Particle> particles;
  float time = 0;
  int emitted = 0;
};

}  // namespace Engine
