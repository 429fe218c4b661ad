#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct Ray {
  Vector3 Origin;
  /// Of length 1.
  Vector3 Direction;

  [[nodiscard]] Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// A box that queries can find, in its object's own space.
class BoxCollider : public Component {
 public:
  BoxCollider(Vector3 center, Vector3 size) : Center(center), Size(size) {}

  Vector3 Center;
  Vector3 Size;

  [[nodiscard]] Base::Bounds WorldBounds() const;

  /// How far along the ray the box begins; nothing when the ray misses it.
  [[nodiscard]] std::optional<float> DistanceAlong(const Ray& ray) const;
};

struct RayHit {
  BoxCollider* Collider;
  float Distance;
};

/// The active colliders on the ray, nearest first.
[[nodiscard]] std::vector<RayHit> CastRay(const Ray& ray, float maxDistance);

/// The active colliders whose bounds touch the box.
[[nodiscard]] std::vector<BoxCollider*> OverlapBox(const Base::Bounds& box);

}  // namespace Engine
