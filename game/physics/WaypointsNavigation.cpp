#include "game/physics/WaypointsNavigation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/physics/Rotations.h"

namespace Traffic {

Pose BetweenPointsNavigation::GetCurrentState(float currentDistanceFromStart) const {
  const float progress = std::clamp((currentDistanceFromStart - DistanceFromStart) / DistanceBetweenPoints, 0.0f, 1.0f);
  return {From.Position + (To.Position - From.Position) * progress,
          Slerp(From.RotationQuaternion, To.RotationQuaternion, progress)};
}

WaypointsNavigation::WaypointsNavigation(std::vector<CarWaypoint> path) : points(std::move(path)) {
  if (points.size() < 2) throw std::invalid_argument("A path needs at least two waypoints");
  for (std::size_t next = 1; next < points.size(); ++next) {
    const Waypoint& from = points[next - 1];
    const Waypoint& to = points[next];
    const float length = glm::distance(from.Position, to.Position);
    betweenPointsNavigation.push_back({from, to, distance, length});
    distance += length;
  }
  progressPerUnit = 1 / distance;
}

std::size_t WaypointsNavigation::GetPointIndex(float currentDistanceFromStart) const {
  // Each segment ends exactly where the next starts, in the same sum that made its start, so the ends grow along the
  // path and the first end that reaches the distance belongs to the first segment that holds it, unless the distance
  // lies before the path (or is no number).
  const auto found = std::ranges::partition_point(betweenPointsNavigation, [&](const BetweenPointsNavigation& segment) {
    return segment.DistanceFromStart + segment.DistanceBetweenPoints < currentDistanceFromStart;
  });
  if (found == betweenPointsNavigation.end() || !(found->DistanceFromStart <= currentDistanceFromStart)) {
    return betweenPointsNavigation.size() - 1;
  }
  return static_cast<std::size_t>(found - betweenPointsNavigation.begin());
}

}  // namespace Traffic
