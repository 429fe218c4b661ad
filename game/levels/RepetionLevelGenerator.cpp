/*
 * Fills a template with lights, then crossings, then vehicles, taking street cells from a list
 * shuffled with the level's number as seed. Generate first clears what the configuration names,
 * checks the layout and marks the cells of what is kept. The occupancy grid and the shuffled list
 * change together in SetSpaceAsFilledWith, so a filled cell is not tried again. The result depends
 * on the order of the steps, of the options and of the random draws, so reordering any of them can
 * change the boards.
 */
#include "game/levels/RepetionLevelGenerator.h"

#include <array>
#include <chrono>
#include <utility>

#include "base/Console.h"
#include "game/levels/CarPathFinder.h"
#include "game/levels/LevelValidation.h"
#include "game/levels/SubtractiveRandom.h"
#include "game/physics/Rotations.h"

namespace Traffic {
namespace {

// The order matters: of two options with equal keys the earlier one wins.
constexpr std::array Rotations{0, 90, 180, 270};
constexpr Cell North{0, 1};

// Only these four angles are accepted; 360 or -90 throws, although both are multiples of 90.
Cell ForwardOf(const CarLevelData& car) {
  switch (car.Rotation) {
    case 0: return {0, 1};
    case 90: return {1, 0};
    case 180: return {0, -1};
    case 270: return {-1, 0};
    default:
      throw std::invalid_argument(
          fmt::format("Received non-supported angle {} for car type {}", car.Rotation, Base::EnumName(car.CarType)));
  }
}

// A car names its rear cell twice, which spares the callers a list of varying length.
std::array<Cell, 3> GetCarOccupiedCoords(const CarLevelData& car) {
  if (!Base::IsDefined(car.CarType)) {
    throw std::invalid_argument(fmt::format("Received unknown car type {}", Base::EnumName(car.CarType)));
  }
  const Cell front{car.X, car.Z};
  const Cell forward = ForwardOf(car);
  // Counted backwards from the front: at (5, 5) with rotation 90, a length of 3 fills (5, 5), (4,
  // 5) and (3, 5), while a length of 2 fills (5, 5), (4, 5) and (4, 5) again.
  return {front, front - forward, front - forward * (LengthOf(car.CarType) - 1)};
}

// Every call counts. From 0 it answers false four times, then true, and starts over.
bool IsFifth(int& iterations) {
  iterations = (iterations + 1) % 5;
  return iterations == 0;
}

bool IsUTurn(MovementType type) { return type == MovementType::UTurnLeft || type == MovementType::UTurnRight; }

// AddCars asks this only of the option already chosen. When such a car wins, its cell is given up
// even if other options would fit there.
bool IsNeverPlaced(const CarLevelData& car) {
  return car.CarType == CarType::Car && car.Rotation == 0 && car.MovementType == MovementType::Forward;
}

}  // namespace

void RepetionLevelGenerator::Generate(LevelData& level) {
  const auto start = std::chrono::steady_clock::now();
  levelData = &level;
  // Both wishes must be read before ClearTemplate, which may empty the lists. A template with one
  // light that gets cleared still receives new lights, while one that never had any stays without
  // when the convention is followed.
  const bool wantsLights = !config.EndgameFollowLevelConventionForTrafficLights || !level.Lights.empty();
  const bool wantsPedestrians = !config.EndgameFollowLevelConventionForPedestrians || !level.Pedestrians.empty();

  ClearTemplate();
  ValidateLayout(level, level.Number);
  // The list must be complete and shuffled before the Fill steps, which take cells out of it and
  // leave the rest in order.
  ShuffleStreets();
  occupied.assign(level.GridSize(), Occupant::None);
  FillOccupiedWithExistentCars();
  FillOccupiedWithExistentPedestrians();
  FillOccupiedWithExistentLights();

  if (wantsLights) AddTrafficLights();
  if (wantsPedestrians) AddPedestrians();
  AddCars();

  const auto elapsed = std::chrono::steady_clock::now() - start;
  Base::Console::Log("Level generation execution Time: {} ms", elapsed / std::chrono::milliseconds(1));
}

void RepetionLevelGenerator::ClearTemplate() {
  if (config.EndgameClearCarsBeforeGeneration) levelData->Cars.clear();
  if (config.EndgameClearPedestriansBeforeGeneration) levelData->Pedestrians.clear();
  if (config.EndgameClearTrafficLightsBeforeGeneration) levelData->Lights.clear();
}

void RepetionLevelGenerator::ShuffleStreets() {
  randomizedStreetsIndexes.clear();
  levelData->OnEachTerrainCell([this](int x, int z, TerrainType) {
    if (levelData->IsStreet(x, z)) randomizedStreetsIndexes.push_back(levelData->CoordsToIndex(x, z));
  });
  SubtractiveRandom(levelData->Number).Shuffle(randomizedStreetsIndexes);
}

void RepetionLevelGenerator::FillOccupiedWithExistentCars() {
  for (const CarLevelData& car : levelData->Cars) SetCarSpaceAsFilled(car);
}

void RepetionLevelGenerator::FillOccupiedWithExistentPedestrians() {
  for (const PedestrianLevelData& pedestrian : levelData->Pedestrians) {
    const Cell end = Cell::Nearest(pedestrian.To);
    const auto next = [end](Cell cell) {
      return cell + Cell{std::clamp(end.X - cell.X, -1, 1), std::clamp(end.Z - cell.Z, -1, 1)};
    };
    // Marks the cells strictly between the two ends, moving at most one cell along each axis per
    // step. From (4, 3) to (4, 6) it marks (4, 4) and (4, 5); equal ends mark nothing.
    for (Cell cell = next(Cell::Nearest(pedestrian.From)); cell != end; cell = next(cell)) {
      SetSpaceAsFilledWith(cell, Occupant::Fixture);
    }
  }
}

void RepetionLevelGenerator::FillOccupiedWithExistentLights() {
  for (const auto [x, z] : levelData->Lights) SetSpaceAsFilledWith({x, z}, Occupant::Fixture);
}

// Filling a cell takes it off the list, so the candidate after it is passed over.
void RepetionLevelGenerator::AddFixtures(int count, int maximum, std::predicate<Cell> auto tryToAdd) {
  // The count starts with what the template kept, so the maximum is a total. If the first of a, b,
  // c is filled, b moves to position 0 and the loop goes on with c at position 1.
  for (std::size_t position = 0; position < randomizedStreetsIndexes.size() && count < maximum; ++position) {
    const Cell cell = Candidate(position);
    // On a board 10 wide, x may be 2 to 8, which leaves out two columns on the low side and one on
    // the high side. It also keeps the neighbours north and south on the board. A side shorter
    // than 4 gets no fixtures.
    const bool isInside =
        cell.X >= 2 && cell.X <= levelData->Width - 2 && cell.Z >= 2 && cell.Z <= levelData->Depth - 2;
    if (isInside && tryToAdd(cell)) {
      SetSpaceAsFilledWith(cell, Occupant::Fixture);
      ++count;
    }
  }
}

void RepetionLevelGenerator::AddTrafficLights() {
  AddFixtures(static_cast<int>(levelData->Lights.size()), config.EndgameMaximumOfTrafficLights, [this](Cell cell) {
    if (levelData->IsStreet(cell + North)) return false;
    levelData->Lights.push_back({cell.X, cell.Z});
    return true;
  });
}

void RepetionLevelGenerator::AddPedestrians() {
  AddFixtures(static_cast<int>(levelData->Pedestrians.size()), config.EndgameMaximumOfPedestrians, [this](Cell cell) {
    // Both neighbours must be something other than street, so the crossing spans a street one cell
    // wide and ends on either side of it.
    if (levelData->IsStreet(cell + North) || levelData->IsStreet(cell - North)) return false;
    levelData->Pedestrians.push_back({.From = (cell - North).Position(), .To = (cell + North).Position()});
    levelData->Terrain[levelData->CoordsToIndex(cell.X, cell.Z)] = TerrainType::Crosswalk;
    return true;
  });
}

void RepetionLevelGenerator::AddCars() {
  // Each pass shortens the list, so the loop ends: the front cell is either dropped or filled by
  // the vehicle whose front stands on it. Kept vehicles count towards the maximum.
  while (!randomizedStreetsIndexes.empty() && std::ssize(levelData->Cars) < config.EndgameMaximumOfCars) {
    auto car = ChooseRandomRotationAndMovementType(GetCellOptions(Candidate(0)));
    if (!car || IsNeverPlaced(*car)) {
      randomizedStreetsIndexes.erase(randomizedStreetsIndexes.begin());
      continue;
    }
    SetCarSpaceAsFilled(*car);
    Base::Console::Log("Added {} to {}, {} with rotation {} and movement type {}", Base::EnumName(car->CarType), car->X,
                       car->Z, car->Rotation, Base::EnumName(car->MovementType));
    // Set before the push, so the index equals the vehicle's place in the list.
    car->Index = static_cast<int>(levelData->Cars.size());
    levelData->Cars.push_back(*car);
  }
}

std::vector<CarLevelData> RepetionLevelGenerator::GetCellOptions(Cell cell) const {
  std::vector<CarLevelData> options;
  const auto addOptions = [&](CarType carType, MovementType movementType) {
    for (const int rotation : Rotations) {
      const CarLevelData car{movementType, carType, cell.X, cell.Z, rotation};
      // The space is tested first, which spares the path search for vehicles that can't stand
      // here.
      if (HasSpaceForCar(car) && HasFreePath(car)) options.push_back(car);
    }
  };
  for (const auto& movementType : NamesOf(MovementType{})) addOptions(CarType::Car, movementType.Value);
  addOptions(CarType::Bus, MovementType::Forward);
  return options;
}

// Nothing is random here: every fifth option weighed in a level favours buses and U-turns.
std::optional<CarLevelData> RepetionLevelGenerator::ChooseRandomRotationAndMovementType(
    const std::vector<CarLevelData>& options) {
  std::optional<CarLevelData> best;
  std::pair<int, int> bestKeys;
  for (const CarLevelData& option : options) {
    const int type = static_cast<int>(option.CarType);
    const int movement = static_cast<int>(option.MovementType);
    // The keys compare type first, then movement. A type of value 1 weighs -1, or 1 on a fifth
    // option. IsFifth must stay on the left of the ||, or its counter would stand still for
    // options that are no U-turn. Both counters go on from one cell to the next.
    const std::pair keys{IsFifth(iterationsSinceBus) ? type : -type,
                         IsFifth(iterationsSinceUTurn) || !IsUTurn(option.MovementType) ? movement : -1};
    // The first option is taken whatever its keys, since negative ones would lose to the initial
    // zeros.
    if (!best || keys > bestKeys) {
      best = option;
      bestKeys = keys;
    }
  }
  return best;
}

bool RepetionLevelGenerator::HasSpaceForCar(const CarLevelData& car) const {
  return std::ranges::all_of(GetCarOccupiedCoords(car), [this](Cell cell) {
    return levelData->IsStreet(cell) && OccupantOf(cell) == Occupant::None;
  });
}

bool RepetionLevelGenerator::HasFreePath(const CarLevelData& car) const {
  const Pose start{Cell{car.X, car.Z}.Position(), Heading(car.Rotation)};
  const auto path = CarPathFinder::GetCells("", car.X, car.Z, car.MovementType, start, *levelData, false);
  return !path.empty() && !DoesPathPassThroughAnyOccupiedField(path);
}

bool RepetionLevelGenerator::DoesPathPassThroughAnyOccupiedField(const std::vector<Cell>& path) const {
  // Lights and crossings don't block a path, though HasSpaceForCar lets no vehicle stand on them.
  // Each added vehicle's path thus avoids those added before it, while a later one may stand in
  // its way.
  return std::ranges::any_of(path, [this](Cell cell) { return OccupantOf(cell) == Occupant::Vehicle; });
}

void RepetionLevelGenerator::SetCarSpaceAsFilled(const CarLevelData& car) {
  for (const Cell cell : GetCarOccupiedCoords(car)) SetSpaceAsFilledWith(cell, Occupant::Vehicle);
}

void RepetionLevelGenerator::SetSpaceAsFilledWith(Cell cell, Occupant occupant) {
  // A kept vehicle's tail may hang over the edge.
  if (levelData->IsOutOfBounds(cell)) return;
  const int index = levelData->CoordsToIndex(cell.X, cell.Z);
  // A later occupant replaces an earlier one, so the order of the Fill steps decides for a cell
  // that is named twice.
  occupied[index] = occupant;
  std::erase(randomizedStreetsIndexes, index);
}

RepetionLevelGenerator::Occupant RepetionLevelGenerator::OccupantOf(Cell cell) const {
  // Cells off the board count as free, so a path that leaves the board is not blocked there and
  // the grid is not read out of range.
  return levelData->IsOutOfBounds(cell) ? Occupant::None : occupied[levelData->CoordsToIndex(cell.X, cell.Z)];
}

Cell RepetionLevelGenerator::Candidate(std::size_t position) const {
  const int index = randomizedStreetsIndexes[position];
  // Undoes CoordsToIndex: with a width of 8, index 19 is the cell (3, 2).
  return {index % levelData->Width, index / levelData->Width};
}

}  // namespace Traffic
