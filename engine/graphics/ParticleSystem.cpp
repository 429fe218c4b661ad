/*
 * Emits, moves and draws short-lived sprites. OnUpdate first emits what is due, then moves every
 * particle, new ones included, and finally erases those whose age has reached their lifetime. Draw
 * derives size and opacity from the age alone.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/host/Host.h"

namespace Engine {

ParticleSystem::ParticleSystem(ParticleSettings settings, int order)
    : Renderer(order),
      Settings(std::move(settings)),
      random(static_cast<std::uint32_t>(Host::Current().RandomValue() * std::minstd_rand::modulus)) {}

void ParticleSystem::Draw(IPainter& painter, const Affine& toScreen) {
  for (const Particle& particle : particles) {
    // The cube holds the fade back: halfway through its life a particle still has 1 - 0.125 =
    // 0.875 of its opacity.
    const float spent = particle.Age / particle.Lifetime;
    const Vector2 size(particle.Size * std::lerp(1.0f, Settings.FinalScale, spent));
    DrawSprite(painter, Settings.Picture, {-size / 2.0f, size},
               toScreen.Apply(Affine::Placing(particle.Position, particle.Degrees)),
               particle.Tint.Faded(1 - spent * spent * spent));
  }
}

void ParticleSystem::OnUpdate(float deltaTime) {
  time += deltaTime;
  // An EmissionTime of zero takes the second branch, so everything is emitted at once and nothing
  // is divided by zero.
  const float share = time < Settings.EmissionTime ? time / Settings.EmissionTime : 1;
  // With a Count of 10 and a share of 0.25, the bound is 2.5 and three particles are out.
  for (; static_cast<float>(emitted) < share * static_cast<float>(Settings.Count); ++emitted) {
    particles.push_back(Emit());
  }

  for (Particle& particle : particles) Move(particle, deltaTime);
  std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Move(Particle& particle, float deltaTime) const {
  const float distance = glm::length(particle.Position);
  const float radialStep = Settings.RadialVelocity * deltaTime;
  // Scales the position along its own direction: a step of 2 at distance 4 multiplies by 1.5. At
  // the centre there is no direction to follow.
  if (distance > 0) particle.Position *= 1 + radialStep / distance;
  particle.Position += particle.Velocity * (1 - particle.Age / particle.Lifetime) * deltaTime;
  particle.Degrees += particle.DegreesPerSecond * deltaTime;

  // An inward step longer than the distance left would carry the particle out the other side, so
  // its life ends instead.
  const bool hasArrived = distance + radialStep < 0;
  particle.Age = hasArrived ? particle.Lifetime : particle.Age + deltaTime;
}

ParticleSystem::Particle ParticleSystem::Emit() {
  const Vector2 center(Settings.EmitterPosition.x, Settings.EmitterPosition.z);
  // The square root spreads particles evenly over the disc; without it they would crowd the
  // centre. A pick of 0.25 lands at half the radius, which encloses a quarter of the area.
  return {.Position = center + PickDirection() * Settings.EmitterRadius * std::sqrt(Pick({0, 1})),
          .Velocity = PickDirection() * Pick(Settings.Speed),
          .Degrees = Pick({0, 360}),
          .DegreesPerSecond = Pick(Settings.DegreesPerSecond),
          .Size = Pick(Settings.Size),
          .Lifetime = Pick(Settings.Lifetime),
          .Tint = Settings.Tints.at(emitted % Settings.Tints.size())};
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
  return std::uniform_real_distribution(range.Low, range.High)(random);
}

Vector2 ParticleSystem::PickDirection() { return Affine::Placing({}, Pick({0, 360})).X; }

}  // namespace Engine
