/*
 * Answers ray and overlap queries by walking the active colliders of the scene tree afresh each
 * time, so there is no index to keep up to date when objects move.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <limits>

#include "engine/scene/World.h"

namespace Engine {

Base::Bounds BoxCollider::WorldBounds() const {
  const Transform placed = Object().InWorld();
  return Base::Bounds::Around(placed.Apply(Center), Size * placed.Scale, placed.Rotation);
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
  const Transform placed = Object().InWorld();
  // The inverse of a unit rotation. Turning the ray into the box's space lets each axis be tested
  // on its own.
  const Quaternion intoBox = glm::conjugate(placed.Rotation);
  const Vector3 origin = intoBox * (ray.Origin - placed.Apply(Center));
  const Vector3 direction = intoBox * ray.Direction;
  // Without the absolute value a negative scale would swap the faces.
  const Vector3 half = glm::abs(Size * placed.Scale) / 2.0f;

  // The ray is inside the box where it is between the two faces of every axis.
  float entry = 0;
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A parallel ray never crosses these faces, so it misses unless it already runs between them;
    // dividing by zero could give NaN.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float toLowFace = (-half[axis] - origin[axis]) / direction[axis];
    const float toHighFace = (half[axis] - origin[axis]) / direction[axis];
    // A ray that runs towards the low side meets the high face first, hence the min and max. From
    // -3 in direction 1, a box from -1 to 1 is entered at 2 and left at 4.
    entry = std::max(entry, std::min(toLowFace, toHighFace));
    exit = std::min(exit, std::max(toLowFace, toHighFace));
  }
  // Entry starts at 0, so a ray that begins inside reports 0, and a box wholly behind it has a
  // negative exit and is missed.
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

std::vector<RayHit> CastRay(const Ray& ray, float maxDistance) {
  std::vector<RayHit> hits;
  for (BoxCollider* collider : World::Current().Root().GetAllInChildren<BoxCollider>()) {
    const auto distance = collider->DistanceAlong(ray);
    if (distance && *distance <= maxDistance) hits.push_back({collider, *distance});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::Distance);
  return hits;
}

std::vector<BoxCollider*> OverlapBox(const Base::Bounds& box) {
  auto colliders = World::Current().Root().GetAllInChildren<BoxCollider>();
  std::erase_if(colliders, [&box](const BoxCollider* collider) { return !collider->WorldBounds().Touches(box); });
  return colliders;
}

}  // namespace Engine
