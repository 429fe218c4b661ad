/*
 * Makes turns about the vertical axis from directions and blends between rotations, using
 * polynomials in place of library sine and arc cosine. RotateTowards converts its step to a
 * fraction for Slerp, which hands nearly equal rotations to Lerp. The blends expect unit
 * quaternions.
 */
#include "game/physics/Rotations.h"

#include <array>

#include <glm/ext/quaternion_geometric.hpp>

namespace Traffic {
namespace {

using Base::Quaternion;

constexpr float SameRotationCosine = 0.999999f;

// The Taylor series, exact to a float's precision up to a right angle.
float Sine(float radians) {
  constexpr std::array Coefficients{-1 / 39916800.0f, 1 / 362880.0f, -1 / 5040.0f, 1 / 120.0f, -1 / 6.0f, 1.0f};
  float sum = 0;
  for (const float coefficient : Coefficients) sum = sum * (radians * radians) + coefficient;
  return sum * radians;
}

// Abramowitz and Stegun, 4.4.46; for cosines from 0 to 1.
float ArcCosine(float cosine) {
  constexpr std::array Coefficients{-0.0012624911f, 0.0066700901f, -0.0170881256f, 0.0308918810f,
                                    -0.0501743046f, 0.0889789874f, -0.2145988016f, 1.5707963050f};
  float sum = 0;
  for (const float coefficient : Coefficients) sum = sum * cosine + coefficient;
  return sum * std::sqrt(1 - cosine);
}

// A quaternion and its negative are the same rotation.
Quaternion NearestTo(Quaternion from, Quaternion to) { return glm::dot(from, to) < 0 ? -to : to; }

}  // namespace

Quaternion Facing(Base::Vector3 direction) {
  // Straight back, length + z would be 0 and leave nothing to normalize, so the half turn is
  // written out.
  if (direction.x == 0) return direction.z < 0 ? Quaternion(0, 0, 1, 0) : Base::NoRotation;
  const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  // These two terms stand in the ratio of the half angle's cosine to its sine. Direction (1, 0, 0)
  // gives (1, 0, 1, 0), a quarter turn once normalized.
  return glm::normalize(Quaternion(length + direction.z, 0, direction.x, 0));
}

Quaternion Heading(int degrees) {
  static constexpr std::array<Base::Vector3, 8> Directions{
      {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}}};
  // -90 becomes 270, entry 6, which is (-1, 0, 0).
  return Facing(Directions[NormalizedDegrees(degrees) / 45]);
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
  if (from == to) return to;
  to = NearestTo(from, to);
  const float cosine = glm::dot(from, to);
  // Sine(angle) would be near 0 as a divisor, and rounding can lift the cosine above 1, where
  // ArcCosine has no root.
  if (cosine > SameRotationCosine) return Lerp(from, to, fraction);
  const float angle = ArcCosine(cosine);
  return (from * Sine((1 - fraction) * angle) + to * Sine(fraction * angle)) / Sine(angle);
}

Quaternion Lerp(Quaternion from, Quaternion to, float fraction) {
  return glm::normalize(from * (1 - fraction) + NearestTo(from, to) * fraction);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float cosine = std::abs(glm::dot(from, to));
  if (cosine > SameRotationCosine) return to;
  // The dot product is the cosine of half the angle between the rotations, hence the doubling.
  const float degrees = glm::degrees(2 * ArcCosine(cosine));
  return maxDegrees >= degrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace Traffic
