#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "game/physics/PhysicsObject.h"

namespace Traffic {

struct Waypoint {
  Base::Vector3 Position{0};
  /// Euler angles in degrees.
  Base::Vector3 Rotation{0};
  Base::Quaternion RotationQuaternion = Base::NoRotation;
};

struct CarWaypoint : Waypoint {
  /// The vehicle has finished its manoeuvre once it passes this point.
  bool CompletesAction = false;
};

/// One segment of a path.
struct BetweenPointsNavigation {
  Waypoint From;
  Waypoint To;
  float DistanceFromStart = 0;
  float DistanceBetweenPoints = 0;

  /// The pose at that distance from the start of the whole path, kept within the segment.
  [[nodiscard]] Pose GetCurrentState(float currentDistanceFromStart) const;
};

/// Maps progress along a path, from 0 to 1, to a pose at constant speed.
class WaypointsNavigation {
 public:
  /// Throws std::invalid_argument for fewer than two points.
  explicit WaypointsNavigation(std::vector<CarWaypoint> path);

  [[nodiscard]] const std::vector<CarWaypoint>& Points() const { return points; }
  [[nodiscard]] float Distance() const { return distance; }
  [[nodiscard]] float GetCurrentDistanceFromStart(float progress) const { return progress / progressPerUnit; }

  /// The first segment that holds the distance, or else the last.
  [[nodiscard]] std::size_t GetPointIndex(float currentDistanceFromStart) const;

  /// The pose at `progress`. It reports the first point of every segment entered since `previousProgress`.
  [[nodiscard]] Pose Update(float previousProgress, float progress,
                            std::invocable<const CarWaypoint&> auto newPointReached) const {
    const float reached = GetCurrentDistanceFromStart(progress);
    const std::size_t segment = GetPointIndex(reached);
    const std::size_t previousSegment = GetPointIndex(GetCurrentDistanceFromStart(previousProgress));
    for (std::size_t entered = previousSegment + 1; entered <= segment; ++entered) newPointReached(points[entered]);
    return betweenPointsNavigation[segment].GetCurrentState(reached);
  }

 private:
  std::vector<CarWaypoint> points;
  std::vector<BetweenPointsNavigation> betweenPointsNavigation;
  float distance = 0;
  float progressPerUnit = 0;
};

}  // namespace Traffic
