#include "game/physics/WaypointsNavigation.h"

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
  const auto found = std::ranges::find_if(betweenPointsNavigation, [&](const BetweenPointsNavigation& segment) {
    return currentDistanceFromStart <= segment.DistanceFromStart + segment.DistanceBetweenPoints &&
           segment.DistanceFromStart <= currentDistanceFromStart;
  });
  return std::min<std::size_t>(found - betweenPointsNavigation.begin(), betweenPointsNavigation.size() - 1);
}

}  // namespace Traffic
