#pragma once

#include <array>
#include <optional>
#include <type_traits>

#include "game/physics/WaypointsNavigation.h"

// The states of the things on the board: plain values, which an assignment clones.
namespace Traffic {

struct CarSimulationState {
  /// Cells per second.
  static constexpr float NavigationSpeed = 15;
  static constexpr int NotReserved = -1;

  bool PlayerWantsToMoveIt = false;
  /// Stays set after the vehicle has driven off the board.
  bool IsMoving = false;
  bool HasCompletedItsAction = false;
  bool IsGuaranteedToSucceed = false;
  bool ReachedDestination = false;
  /// A helicopter has taken it away, which no rewind undoes.
  bool WasCarriedOff = false;
  bool IsIgnoringCollision = false;
  Traffic::PhysicsObject PhysicsObject;
  float NavigationProgress = 0;
  int JustAcceptsCollisionsWithThisIdDueToCombo = NotReserved;

  [[nodiscard]] bool IsDriving() const { return IsMoving && !ReachedDestination; }
  [[nodiscard]] bool IsStanding() const { return !IsMoving && !ReachedDestination; }

  /// Moves on along its path, noting whether that completes its manoeuvre.
  void DriveTo(float progress, const WaypointsNavigation& navigation);

  bool operator==(const CarSimulationState&) const = default;
};

struct PedestrianSimulationState {
  /// Crossings per second.
  static constexpr float Speed = 1;
  static constexpr float WaitingTime = 3;

  /// False once it has been hit.
  bool IsActive = true;
  float Progress = 0;
  /// 1 towards the crossing's `To`, -1 towards its `From`.
  int Direction = 1;
  float CurrentWaitingTime = WaitingTime;
  Traffic::PhysicsObject PhysicsObject;

  /// Stands at its progress, and turns towards its goal for that long. The bob of its walk is left to its view.
  void MoveToProgress(Base::Vector3 from, Base::Vector3 to, float deltaTime);

  bool operator==(const PedestrianSimulationState&) const = default;
};

static_assert(std::is_trivially_copyable_v<CarSimulationState> &&
                  std::is_trivially_copyable_v<PedestrianSimulationState>,
              "A snapshot is taken at every step, and must stay a plain copy");

struct TrafficLightState {
  static constexpr float TimeInRed = 3;
  static constexpr float TimeInGreen = 5;

  bool IsOpen = false;
  float RemainingTimeInState = 0;

  bool operator==(const TrafficLightState&) const = default;
};

struct HelicopterState {
  /// Flights per second.
  static constexpr float Speed = 0.3f;
  static constexpr float ApproachEnd = 0.4f;
  static constexpr float DescentEnd = 0.6f;
  static constexpr float HoldEnd = 0.8f;

  float Progress = 0;
  int TargetCarIndex = 0;
  int FrameGotOnCar = 0;
  /// The far point that it comes from and returns to. This and the pose hold once the progress is above 0.
  Base::Vector3 InitialPosition{0};
  Traffic::Pose Pose;

  [[nodiscard]] bool IsCarrying() const { return Progress > DescentEnd; }
};

struct HelicopterSystemState {
  std::array<std::optional<HelicopterState>, 10> Helicopters;

  /// Takes the first empty slot; does nothing when there is none.
  void Add(int carId);

  [[nodiscard]] bool IsAnyBusy() const;
  /// The helicopter that the vehicle hangs under, or null.
  [[nodiscard]] const HelicopterState* CarrierOf(int carId) const;
};

struct FreezeState {
  float RemainingTime = 0;

  [[nodiscard]] bool IsActive() const { return RemainingTime > 0; }
};

using FreezeTimeState = FreezeState;
using FreezeObstaclesState = FreezeState;

}  // namespace Traffic
