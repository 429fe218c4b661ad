/*
 * Finds the standing vehicles that a driving one touches and turns each contact into a push, a
 * crash or a wait. The tick checks against every vehicle, while the ComboChecker passes a
 * StandingCarsGrid that narrows the choice first; both then go through ResolveContactsAmong, so
 * they decide alike. The grid is filled once and not updated when a vehicle drives off, so the
 * standing test is made again at each contact.
 */
#include "game/simulation/CollisionBetweenCarsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace Traffic {
namespace {

// A pushed vehicle jumps as far as it would drive in this time.
constexpr float HeadStartSeconds = 1.0f / 24;

bool IsReserved(const CarSimulationState& car) {
  return car.JustAcceptsCollisionsWithThisIdDueToCombo != CarSimulationState::NotReserved;
}

// A reserved vehicle reacts to its promised pusher alone; any other that touches it passes without
// a push or a crash.
bool ReactsTo(const CarSimulationState& car, int active) {
  return car.IsStanding() && !car.IsIgnoringCollision &&
         (!IsReserved(car) || car.JustAcceptsCollisionsWithThisIdDueToCombo == active);
}

// In slow motion a turning vehicle touches the one round the corner earlier in its turn than the look-ahead saw at full
// speed. A push that was promised must not become a crash, so the contact waits until the turn has gone far enough.
bool IsTurningInForItsPush(const PhysicsObject& pusher, const CarSimulationState& car) {
  constexpr float MinimumHeadingCosine = 0.1f;
  // At 60 degrees the cosine is 0.5: too little for a push, which needs more than 0.65, but enough
  // to wait here. The contact is tested again next tick.
  return IsReserved(car) && glm::dot(pusher.Forward(), car.PhysicsObject.Forward()) > MinimumHeadingCosine;
}

}  // namespace

void CollisionBetweenCarsSystem::Tick(float) {
  if (gameState.Phase != GamePhase::Moving) return;
  const std::span cars = gameState.Cars;
  // Runs downwards, so a pushed vehicle with a lower index still resolves its own contacts in this
  // tick and one with a higher index waits for the next. The ComboChecker keeps the same order,
  // and its predictions depend on that.
  for (int active = gameState.CarCount() - 1; active >= 0; --active) {
    if (cars[active].IsDriving()) ResolveContacts(active);
  }
}

StandingCarsGrid::StandingCarsGrid(std::span<const CarSimulationState> cars) {
  std::vector<int> standing;
  Base::Vector3 low{std::numeric_limits<float>::max()};
  Base::Vector3 high{std::numeric_limits<float>::lowest()};
  for (int car = 0; car < std::ssize(cars); ++car) {
    if (!cars[car].IsStanding()) continue;
    const Base::Bounds& bounds = cars[car].PhysicsObject.ColliderBounds;
    standing.push_back(car);
    low = glm::min(low, bounds.Min());
    high = glm::max(high, bounds.Max());
  }
  // Columns and rows stay 0, which makes every later span empty, so Near does not touch the empty
  // arrays.
  if (standing.empty()) return;
  origin = low;
  columns = static_cast<int>(std::floor((high.x - low.x) / CellSize)) + 1;
  rows = static_cast<int>(std::floor((high.z - low.z) / CellSize)) + 1;

  // Counted first, then placed, so that the cells lie in one array.
  firstEntry.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
  const auto eachCell = [&](int car, auto visit) {
    const Base::Bounds& bounds = cars[car].PhysicsObject.ColliderBounds;
    const Span across = Columns(bounds);
    const Span along = Rows(bounds);
    for (int row = along.First; row <= along.Last; ++row) {
      for (int column = across.First; column <= across.Last; ++column) visit(row * columns + column);
    }
  };
  // Counts go one place to the right, so that the running sum turns them into starts. If vehicle 4
  // covers cells 0 and 1 of three, and vehicle 7 covers cell 1, the counts are 0, 1, 2, 0 and the
  // sums 0, 1, 3, 3. The entries become 4, 4, 7, and cell 1 owns places 1 and 2.
  for (const int car : standing) eachCell(car, [this](int cell) { ++firstEntry[cell + 1]; });
  for (std::size_t cell = 1; cell < firstEntry.size(); ++cell) firstEntry[cell] += firstEntry[cell - 1];
  entries.resize(static_cast<std::size_t>(firstEntry.back()));
  // A copy of the starts serves as each cell's write position, since firstEntry itself must stay
  // as it is for Near.
  std::vector<int> filled(firstEntry.begin(), std::prev(firstEntry.end()));
  for (const int car : standing) eachCell(car, [&](int cell) { entries[filled[cell]++] = car; });
}

// The cell of a coordinate grows with it, however it rounds, so that boxes which touch share a cell.
auto StandingCarsGrid::Columns(const Base::Bounds& bounds) const -> Span {
  // Clamped to the grid. With 5 columns and the origin at 0, a box from 1.5 to 3.2 gives 1 to 3,
  // while one from 7 to 8 gives 7 to 4, an empty span that the loops skip.
  return {std::max(static_cast<int>(std::floor((bounds.Min().x - origin.x) / CellSize)), 0),
          std::min(static_cast<int>(std::floor((bounds.Max().x - origin.x) / CellSize)), columns - 1)};
}

auto StandingCarsGrid::Rows(const Base::Bounds& bounds) const -> Span {
  return {std::max(static_cast<int>(std::floor((bounds.Min().z - origin.z) / CellSize)), 0),
          std::min(static_cast<int>(std::floor((bounds.Max().z - origin.z) / CellSize)), rows - 1)};
}

void StandingCarsGrid::Add(int car, const Base::Bounds& bounds) { added.emplace_back(car, bounds); }

void StandingCarsGrid::Near(const Base::Bounds& bounds, std::vector<int>& found) const {
  found.clear();
  const Span across = Columns(bounds);
  const Span along = Rows(bounds);
  for (int row = along.First; row <= along.Last; ++row) {
    for (int column = across.First; column <= across.Last; ++column) {
      const int cell = row * columns + column;
      found.insert(found.end(), entries.begin() + firstEntry[cell], entries.begin() + firstEntry[cell + 1]);
    }
  }
  // These are in no cell, so each one's bounds are tested directly.
  for (const auto& [car, where] : added) {
    if (where.Touches(bounds)) found.push_back(car);
  }
  // A vehicle turns up once for each shared cell, and again if it was pushed and has since
  // stopped. Sorting also gives the ascending order in which ResolveContactsAmong must meet them.
  std::ranges::sort(found);
  found.erase(std::ranges::unique(found).begin(), found.end());
}

void CollisionBetweenCarsSystem::ResolveContacts(int active) {
  if (std::ssize(everyCar) != gameState.CarCount()) {
    everyCar.resize(gameState.Cars.size());
    std::iota(everyCar.begin(), everyCar.end(), 0);
  }
  ResolveContactsAmong(active, everyCar);
}

void CollisionBetweenCarsSystem::ResolveContacts(int active, StandingCarsGrid& standing) {
  standing.Near(gameState.Cars[active].PhysicsObject.ColliderBounds, nearCars);
  // A vehicle that crashed now stands where the grid does not know it, so later ones in this
  // prediction could miss it without this.
  if (!ResolveContactsAmong(active, nearCars))
    standing.Add(active, gameState.Cars[active].PhysicsObject.ColliderBounds);
}

bool CollisionBetweenCarsSystem::ResolveContactsAmong(int active, std::span<const int> passives) {
  const std::span cars = gameState.Cars;
  if (cars[active].IsIgnoringCollision) return true;
  const PhysicsObject body = cars[active].PhysicsObject;
  for (const int passive : passives) {
    if (!body.Touches(cars[passive].PhysicsObject) || !ReactsTo(cars[passive], active)) continue;
    if (IsAInTheBackOfBAndGoingInItsDirection(body, cars[passive].PhysicsObject)) {
      Push(active, passive);
    } else if (!IsTurningInForItsPush(body, cars[passive])) {
      // Cleared before the handler is called, so that it finds the vehicle stopped. The crash ends
      // the pass: one vehicle may push several in a tick but crashes into one at most.
      cars[active].IsMoving = false;
      collisionBetweenCars(active, passive);
      return false;
    }
  }
  return true;
}

bool CollisionBetweenCarsSystem::IsAInTheBackOfBAndGoingInItsDirection(const PhysicsObject& a, const PhysicsObject& b) {
  constexpr double MinimumLead = 0.65;
  constexpr double MinimumHeadingCosine = 0.65;
  const Base::Vector3 forward = a.Forward();
  // The lead is measured along a's heading. If b is 1 ahead and faces the same way, both values
  // are 1 and it is a push; if b stands crosswise, the second is 0 and it is not.
  return glm::dot(b.Position - a.Position, forward) > MinimumLead &&
         glm::dot(forward, b.Forward()) > MinimumHeadingCosine;
}

void CollisionBetweenCarsSystem::Push(int active, int passive) {
  CarSimulationState& car = gameState.Cars[passive];
  const WaypointsNavigation& navigation = board.Cars[passive].Navigation;
  // ReactsTo has let through only a vehicle that is free or reserved for this pusher, so a
  // reservation here means that the push was promised.
  car.IsGuaranteedToSucceed = IsReserved(car);
  car.IsMoving = true;
  // DriveTo starts from the stored progress, so this must be reset first for the path to begin at
  // its start.
  car.NavigationProgress = 0;
  car.DriveTo(CarSimulationState::NavigationSpeed * HeadStartSeconds / navigation.Distance(), navigation);
  combableCollisionBetweenCars(active, passive);
}

}  // namespace Traffic
