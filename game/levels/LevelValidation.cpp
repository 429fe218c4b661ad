/*
 * Checks level data before it is used and throws LevelError at the first rule broken.
 * ValidateLayout checks the size and terrain, then that everything lies on the board;
 * ValidateLevel runs that first and goes on to the vehicles and the win and lose conditions. The
 * order matters, since a vehicle's path is searched on a grid whose size, terrain and vehicle
 * positions have already been checked.
 */
#include "game/levels/LevelValidation.h"

#include <utility>

#include <fmt/core.h>

#include "game/levels/CarPathFinder.h"
#include "game/physics/Rotations.h"

namespace Traffic {
namespace {

constexpr int MaxSide = 64;
// Bounds the snapshots' memory and the look-ahead's work.
constexpr std::size_t MaxElementsOfAKind = 500;
// The game clock adds a step of 1/60 s to a float, which still counts within a second here.
constexpr int MaxSeconds = 24 * 60 * 60;

class Validator {
 public:
  Validator(const LevelData& level, int number) : level(level), number(number) {}

  void CheckTerrain() const {
    Require(level.Width > 0 && level.Depth > 0 && level.Width <= MaxSide && level.Depth <= MaxSide,
            "its size is {} x {}, but a side must be 1 to {}", level.Width, level.Depth, MaxSide);
    // More cells than the grid needs are accepted and only too few are refused. This has to come
    // before the walk over the cells below.
    Require(std::ssize(level.Terrain) >= level.GridSize(), "its terrain has {} of {} cells", level.Terrain.size(),
            level.GridSize());
    level.OnEachTerrainCell([this](int x, int z, TerrainType type) {
      Require(Base::IsDefined(type), "cell ({}, {}) has the unknown terrain type {}", x, z, static_cast<int>(type));
    });
  }

  void CheckPlaces() const {
    // The limit holds for each list by itself: 500 vehicles with 500 lights pass, while 501
    // vehicles alone do not.
    Require(std::max({level.Cars.size(), level.Pedestrians.size(), level.Lights.size()}) <= MaxElementsOfAKind,
            "it has more than {} vehicles, pedestrians or lights", MaxElementsOfAKind);
    for (const CarLevelData& car : level.Cars) {
      Require(!level.IsOutOfBounds(car.X, car.Z), "vehicle {} at ({}, {}) is off the board", car.Index, car.X, car.Z);
    }
    for (const PedestrianLevelData& pedestrian : level.Pedestrians) {
      for (const Base::Vector3 end : {pedestrian.From, pedestrian.To}) {
        Require(IsOnOrBesideBoard(end), "a crossing's end at ({}, {}) is off the board", end.x, end.z);
      }
    }
    for (const TrafficLightLevelData& light : level.Lights) {
      Require(!level.IsOutOfBounds(light.X, light.Z), "the light at ({}, {}) is off the board", light.X, light.Z);
    }
  }

  void CheckVehicles() const {
    Require(!level.Cars.empty(), "it has no vehicles");
    // With n vehicles, distinct indexes from 0 to n - 1 mean that each index is used exactly once.
    // For three vehicles, 0, 2, 1 passes, 0, 1, 3 fails at the 3 and 0, 1, 1 fails at the second
    // 1.
    std::vector<bool> isTaken(level.Cars.size());
    for (const CarLevelData& car : level.Cars) {
      // The range is tested before the lookup, which keeps a bad index from reading outside
      // isTaken.
      Require(car.Index >= 0 && car.Index < std::ssize(isTaken) && !isTaken[car.Index],
              "the vehicle index {} is repeated or not in 0 to {}", car.Index, isTaken.size() - 1);
      isTaken[car.Index] = true;
      Require(Base::IsDefined(car.CarType), "vehicle {} has the unknown car type {}", car.Index,
              static_cast<int>(car.CarType));
      Require(Base::IsDefined(car.MovementType), "vehicle {} has the unknown movement type {}", car.Index,
              static_cast<int>(car.MovementType));
      // Only the remainder counts, so -90 and 450 pass as well as 270.
      Require(car.Rotation % 90 == 0, "vehicle {} has the rotation {}, which is no multiple of 90", car.Index,
              car.Rotation);
      // The search comes last, once the types and the rotation it starts from are known to be
      // valid.
      Require(HasPath(car), "vehicle {} at ({}, {}) has no path for {}", car.Index, car.X, car.Z,
              Base::EnumName(car.MovementType));
    }
  }

  void CheckConditions() const {
    Require(Base::IsDefined(level.Type), "its type {} is unknown", Base::EnumName(level.Type));
    Require(Base::IsDefined(level.WinCondition), "its win condition {} is unknown", Base::EnumName(level.WinCondition));
    for (const LoseConditionConfig& condition : level.EffectiveLoseConditions()) {
      // PedestrianDeath is a defined value and is still refused here, while None passes.
      Require(Base::IsDefined(condition.Type) && condition.Type != LoseConditionType::PedestrianDeath,
              "a level can't name the lose condition {}", Base::EnumName(condition.Type));
      CheckLimit(condition);
    }
  }

 private:
  // Taps are taken only while moves are left and the loss of moves is found after a move, so a level without a move
  // could never end; one without a second is lost before the first tap.
  void CheckLimit(const LoseConditionConfig& condition) const {
    const int limit = condition.IntParams;
    switch (condition.Type) {
      case LoseConditionType::Moves:
        return Require(limit >= 1, "its move limit is {}, but it must be 1 or more", limit);
      case LoseConditionType::Time:
        return Require(limit >= 1 && limit <= MaxSeconds, "its time limit is {} seconds, but it must be 1 to {}", limit,
                       MaxSeconds);
      case LoseConditionType::Crashes:
        // Zero is allowed here, unlike for moves and seconds.
        return Require(limit >= 0, "its crash limit is {}, but it must be 0 or more", limit);
      case LoseConditionType::None:
      case LoseConditionType::PedestrianDeath: return;
    }
  }

  template <class... Args>
  void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) const {
    // Only the formatting waits for a failure. The arguments are evaluated on every call, so they
    // must be valid expressions even when the condition holds.
    if (!holds) throw LevelError(number, fmt::format(fault, std::forward<Args>(args)...));
  }

  // A crossing over a street along the edge ends one cell outside.
  [[nodiscard]] bool IsOnOrBesideBoard(Base::Vector3 point) const {
    // On a board 10 wide, x may run from -1 to 10. A NaN fails these comparisons and so counts as
    // off the board.
    return point.x >= -1 && point.x <= static_cast<float>(level.Width) && point.z >= -1 &&
           point.z <= static_cast<float>(level.Depth) && std::abs(point.y) <= MaxSide;
  }

  // An empty path means that there is none. A std::length_error from the search becomes a
  // LevelError with this level's number; other exceptions pass through unchanged.
  [[nodiscard]] bool HasPath(const CarLevelData& car) const {
    const Pose start{Cell{car.X, car.Z}.Position(), Heading(car.Rotation)};
    try {
      const std::string name = fmt::format("Car {}", car.Index);
      return !CarPathFinder::GetPath(name, car.X, car.Z, car.MovementType, start, level, true).empty();
    } catch (const std::length_error& error) {
      throw LevelError(number, error.what());
    }
  }

  // Held by reference, so the level must outlive the validator.
  const LevelData& level;
  int number;
};

}  // namespace

// Accepts a board without vehicles, which CheckVehicles would refuse. The level generator relies
// on that when it calls this after clearing a template.
void ValidateLayout(const LevelData& level, int number) {
  const Validator validator(level, number);
  validator.CheckTerrain();
  validator.CheckPlaces();
}

void ValidateLevel(const LevelData& level, int number) {
  ValidateLayout(level, number);
  const Validator validator(level, number);
  validator.CheckVehicles();
  validator.CheckConditions();
}

}  // namespace Traffic
