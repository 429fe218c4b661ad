#include "game/simulation/CollisionBetweenCarsSystem.h"

#include <span>

namespace Traffic {
namespace {

// A pushed vehicle jumps as far as it would drive in this time.
constexpr float HeadStartSeconds = 1.0f / 24;

bool IsReserved(const CarSimulationState& car) {
  return car.JustAcceptsCollisionsWithThisIdDueToCombo != CarSimulationState::NotReserved;
}

bool ReactsTo(const CarSimulationState& car, int active) {
  return car.IsStanding() && !car.IsIgnoringCollision &&
         (!IsReserved(car) || car.JustAcceptsCollisionsWithThisIdDueToCombo == active);
}

// In slow motion a turning vehicle touches the one round the corner earlier in its turn than the look-ahead saw at full
// speed. A push that was promised must not become a crash, so the contact waits until the turn has gone far enough.
bool IsTurningInForItsPush(const PhysicsObject& pusher, const CarSimulationState& car) {
  constexpr float MinimumHeadingCosine = 0.1f;
  return IsReserved(car) && glm::dot(pusher.Forward(), car.PhysicsObject.Forward()) > MinimumHeadingCosine;
}

}  // namespace

void CollisionBetweenCarsSystem::Tick(float) {
  if (gameState.Phase != GamePhase::Moving) return;
  const std::span cars = gameState.Cars;
  for (int active = gameState.CarCount() - 1; active >= 0; --active) {
    if (cars[active].IsDriving()) ResolveContacts(active);
  }
}

void CollisionBetweenCarsSystem::ResolveContacts(int active) {
  const std::span cars = gameState.Cars;
  if (cars[active].IsIgnoringCollision) return;
  const PhysicsObject body = cars[active].PhysicsObject;
  for (int passive = 0; passive < std::ssize(cars); ++passive) {
    if (!body.Touches(cars[passive].PhysicsObject) || !ReactsTo(cars[passive], active)) continue;
    if (IsAInTheBackOfBAndGoingInItsDirection(body, cars[passive].PhysicsObject)) {
      Push(active, passive);
    } else if (!IsTurningInForItsPush(body, cars[passive])) {
      cars[active].IsMoving = false;
      collisionBetweenCars(active, passive);
      return;
    }
  }
}

bool CollisionBetweenCarsSystem::IsAInTheBackOfBAndGoingInItsDirection(const PhysicsObject& a, const PhysicsObject& b) {
  constexpr double MinimumLead = 0.65;
  constexpr double MinimumHeadingCosine = 0.65;
  const Base::Vector3 forward = a.Forward();
  return glm::dot(b.Position - a.Position, forward) > MinimumLead &&
         glm::dot(forward, b.Forward()) > MinimumHeadingCosine;
}

void CollisionBetweenCarsSystem::Push(int active, int passive) {
  CarSimulationState& car = gameState.Cars[passive];
  const WaypointsNavigation& navigation = board.Cars[passive].Navigation;
  car.IsGuaranteedToSucceed = IsReserved(car);
  car.IsMoving = true;
  car.NavigationProgress = 0;
  car.DriveTo(CarSimulationState::NavigationSpeed * HeadStartSeconds / navigation.Distance(), navigation);
  combableCollisionBetweenCars(active, passive);
}

}  // namespace Traffic
