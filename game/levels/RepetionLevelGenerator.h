#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/levels/RemoteConfig.h"

namespace Traffic {

/// Fills an endless template with lights, pedestrians and vehicles. The same number on the same template gives the same
/// board for every player, so even the oddities of its choices must stay as they are. One generator makes one level.
class RepetionLevelGenerator {
 public:
  explicit RepetionLevelGenerator(const RemoteConfigPayload& config) : config(config) {}

  /// Changes the level in place. Throws LevelError for a template whose layout is unsound, std::invalid_argument for a
  /// kept vehicle of an unknown type or rotation, and what CarPathFinder throws.
  void Generate(LevelData& level);

 private:
  enum class Occupant { None, Vehicle, Fixture };

  void ClearTemplate();
  void ShuffleStreets();
  void FillOccupiedWithExistentCars();
  void FillOccupiedWithExistentPedestrians();
  void FillOccupiedWithExistentLights();

  void AddTrafficLights();
  void AddPedestrians();
  void AddFixtures(int count, int maximum, std::predicate<Cell> auto tryToAdd);
  void AddCars();

  [[nodiscard]] std::vector<CarLevelData> GetCellOptions(Cell cell) const;
  [[nodiscard]] std::optional<CarLevelData> ChooseRandomRotationAndMovementType(
      const std::vector<CarLevelData>& options);
  [[nodiscard]] bool HasSpaceForCar(const CarLevelData& car) const;
  [[nodiscard]] bool HasFreePath(const CarLevelData& car) const;
  [[nodiscard]] bool DoesPathPassThroughAnyOccupiedField(const std::vector<Cell>& path) const;

  void SetCarSpaceAsFilled(const CarLevelData& car);
  void SetSpaceAsFilledWith(Cell cell, Occupant occupant);
  [[nodiscard]] Occupant OccupantOf(Cell cell) const;
  [[nodiscard]] Cell Candidate(std::size_t position) const;

  const RemoteConfigPayload& config;
  LevelData* levelData = nullptr;
  std::vector<Occupant> occupied;
  std::vector<int> randomizedStreetsIndexes;
  int iterationsSinceBus = 0;
  int iterationsSinceUTurn = 0;
};

}  // namespace Traffic
