/*
 * Describes a level as it is stored: its terrain, vehicles, pedestrians, lights and the conditions
 * for winning and losing. The structs list their JSON keys in Fields, next to the members they map
 * to, and the enums list their names through NamesOf. Cell is the common currency for places and
 * steps on the grid, and LevelData answers what lies on a cell. Those queries rely on Terrain
 * holding exactly Width times Depth entries.
 */
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Enum.h"
#include "base/Geometry.h"
#include "base/JsonMapping.h"

namespace Traffic {

enum class TerrainType { Grass, Street, Crosswalk };
enum class CarType { Car, Bus };
enum class MovementType { Forward, TurnLeft, TurnRight, UTurnLeft, UTurnRight };
enum class WinConditionType { AllCarsOut };
enum class LoseConditionType { None, Moves, Time, PedestrianDeath, Crashes };
enum class LevelType { Normal, Endgame };

// The parameter has no name because only its type matters: it picks the overload for the enum. A
// new enumerator needs an entry in the matching list as well.
constexpr auto NamesOf(TerrainType) {
  using enum TerrainType;
  return Base::EnumNames<TerrainType>({{Grass, "Grass"}, {Street, "Street"}, {Crosswalk, "Crosswalk"}});
}

constexpr auto NamesOf(CarType) { return Base::EnumNames<CarType>({{CarType::Car, "Car"}, {CarType::Bus, "Bus"}}); }

constexpr auto NamesOf(MovementType) {
  using enum MovementType;
  return Base::EnumNames<MovementType>({{Forward, "Forward"},
                                        {TurnLeft, "TurnLeft"},
                                        {TurnRight, "TurnRight"},
                                        {UTurnLeft, "UTurnLeft"},
                                        {UTurnRight, "UTurnRight"}});
}

constexpr auto NamesOf(WinConditionType) {
  return Base::EnumNames<WinConditionType>({{WinConditionType::AllCarsOut, "AllCarsOut"}});
}

constexpr auto NamesOf(LoseConditionType) {
  using enum LoseConditionType;
  return Base::EnumNames<LoseConditionType>(
      {{None, "None"}, {Moves, "Moves"}, {Time, "Time"}, {PedestrianDeath, "PedestrianDeath"}, {Crashes, "Crashes"}});
}

constexpr auto NamesOf(LevelType) {
  return Base::EnumNames<LevelType>({{LevelType::Normal, "Normal"}, {LevelType::Endgame, "Endgame"}});
}

/// In cells.
[[nodiscard]] constexpr int LengthOf(CarType type) { return type == CarType::Bus ? 3 : 2; }

/// A cell of the board, or a step from one cell to another.
struct Cell {
  int X = 0;
  int Z = 0;

  /// The coordinates, truncated towards zero.
  [[nodiscard]] static Cell Of(Base::Vector3 position) {
    // 2.9 becomes 2, and -0.9 becomes 0.
    return {static_cast<int>(position.x), static_cast<int>(position.z)};
  }
  [[nodiscard]] static Cell Nearest(Base::Vector3 position) {
    // Unlike Of, this absorbs small rounding errors: 1.9999 gives 2 here and 1 there. It also
    // turns a rotated unit vector back into a whole step.
    return {static_cast<int>(std::lrint(position.x)), static_cast<int>(std::lrint(position.z))};
  }

  // Whole coordinates are the centre of a cell, on the ground at y = 0.
  [[nodiscard]] Base::Vector3 Position() const { return {X, 0, Z}; }

  friend constexpr Cell operator+(Cell left, Cell right) { return {left.X + right.X, left.Z + right.Z}; }
  friend constexpr Cell operator-(Cell left, Cell right) { return {left.X - right.X, left.Z - right.Z}; }
  // Meant for steps: (1, 0) times 4 is four cells towards +x.
  friend constexpr Cell operator*(Cell step, int count) { return {step.X * count, step.Z * count}; }
  bool operator==(const Cell&) const = default;
};

/// A vehicle. Its cell is its front cell; a rotation of 0 faces +z and one of 90 faces +x.
struct CarLevelData {
  // The type is qualified because the member bears the same name and would hide it.
  Traffic::MovementType MovementType = Traffic::MovementType::Forward;
  Traffic::CarType CarType = Traffic::CarType::Car;
  // The rest of the vehicle lies behind this cell. A bus at (5, 5) with rotation 0 also covers (5,
  // 4) and (5, 3).
  int X = 0;
  int Z = 0;
  // In degrees. The path finder rounds the heading to a whole step, so it works with quarter
  // turns.
  int Rotation = 0;
  // The board sorts its vehicles by this number, not by their order in the level.
  int Index = 0;

  bool operator==(const CarLevelData&) const = default;

  static constexpr auto Fields = std::tuple{Base::Key{"movementType", &CarLevelData::MovementType},
                                            Base::Key{"carType", &CarLevelData::CarType},
                                            Base::Key{"x", &CarLevelData::X},
                                            Base::Key{"z", &CarLevelData::Z},
                                            Base::Key{"rotation", &CarLevelData::Rotation},
                                            Base::Key{"index", &CarLevelData::Index}};
};

struct PedestrianLevelData {
  // World coordinates and not a cell; the board truncates them to find the cell where the
  // pedestrian starts.
  Base::Vector3 From{0};
  Base::Vector3 To{0};

  bool operator==(const PedestrianLevelData&) const = default;

  // These two keys begin with a capital, unlike those of the other structs here.
  static constexpr auto Fields =
      std::tuple{Base::Key{"From", &PedestrianLevelData::From}, Base::Key{"To", &PedestrianLevelData::To}};
};

struct TrafficLightLevelData {
  // Only the cell is stored; the board works out the side and the rotation from the terrain around
  // it.
  int X = 0;
  int Z = 0;

  bool operator==(const TrafficLightLevelData&) const = default;

  static constexpr auto Fields =
      std::tuple{Base::Key{"x", &TrafficLightLevelData::X}, Base::Key{"z", &TrafficLightLevelData::Z}};
};

struct LoseConditionConfig {
  LoseConditionType Type = LoseConditionType::None;
  /// The limit: moves, seconds or crashes.
  int IntParams = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"type", &LoseConditionConfig::Type},
                                            Base::Key{"intParams", &LoseConditionConfig::IntParams}};
};

struct LevelData {
  int Number = 0;
  std::string LevelName = "Level 1";
  std::string Difficulty;
  // More than a remark: two exact texts, compared with case, switch on the tutorials below.
  std::string Comment;
  int Depth = 0;
  int Width = 0;
  // Row by row along x, with the row at z = 0 first. It must be resized together with Width and
  // Depth, because the lookups don't check it against its actual size.
  std::vector<TerrainType> Terrain;
  std::vector<CarLevelData> Cars;
  std::vector<PedestrianLevelData> Pedestrians;
  std::vector<TrafficLightLevelData> Lights;
  WinConditionType WinCondition = WinConditionType::AllCarsOut;
  // Counts only while the list below is empty; use EffectiveLoseConditions to get whichever
  // applies.
  LoseConditionConfig LoseCondition;
  std::vector<LoseConditionConfig> LoseConditions;
  LevelType Type = LevelType::Normal;

  [[nodiscard]] std::string Title() const;
  [[nodiscard]] bool ShouldShowMovementTutorial() const { return Comment == "Basic movement"; }
  [[nodiscard]] bool ShouldShowComboTutorial() const { return Comment == "Combo Tutorial"; }
  /// The list, or the single condition when the list is empty.
  [[nodiscard]] std::vector<LoseConditionConfig> EffectiveLoseConditions() const;

  [[nodiscard]] int GridSize() const { return Width * Depth; }
  // On a board 5 wide, (2, 3) has the index 2 + 3 * 5 = 17. The result is meaningful only for a
  // cell on the board: (-1, 1) would give 4, which belongs to (4, 0).
  [[nodiscard]] int CoordsToIndex(int x, int z) const { return x + z * Width; }

  [[nodiscard]] bool IsOutOfBounds(int x, int z) const { return x < 0 || z < 0 || x >= Width || z >= Depth; }
  [[nodiscard]] bool IsOutOfBounds(Cell cell) const { return IsOutOfBounds(cell.X, cell.Z); }
  // Works on the truncated cell. On a board 8 wide, an x of 7.9 is still on it and 8 is off, while
  // at the low end it is off from -1 downwards.
  [[nodiscard]] bool IsOutOfBounds(Base::Vector3 position) const { return IsOutOfBounds(Cell::Of(position)); }

  /// Street or crosswalk. What lies off the board is not street.
  [[nodiscard]] bool IsStreet(int x, int z) const {
    // The bounds are tested first, so that the index is never taken for a cell off the board.
    return !IsOutOfBounds(x, z) && Terrain[CoordsToIndex(x, z)] != TerrainType::Grass;
  }
  [[nodiscard]] bool IsStreet(Cell cell) const { return IsStreet(cell.X, cell.Z); }
  [[nodiscard]] bool IsStreet(Base::Vector3 position) const { return IsStreet(Cell::Of(position)); }

  /// False off the board.
  [[nodiscard]] bool IsCrosswalkOrGrass(int x, int z) const {
    // Not the opposite of IsStreet: a crosswalk satisfies both, and a cell off the board satisfies
    // neither.
    return !IsOutOfBounds(x, z) && Terrain[CoordsToIndex(x, z)] != TerrainType::Street;
  }

  /// Row by row.
  void OnEachTerrainCell(std::invocable<int, int, TerrainType> auto action) const {
    // With z outside and x inside, the cells come in the order in which Terrain stores them.
    for (int z = 0; z < Depth; ++z) {
      for (int x = 0; x < Width; ++x) action(x, z, Terrain[CoordsToIndex(x, z)]);
    }
  }
  // The action is passed on by value, so one that gathers results should capture its target by
  // reference.
  void ForEachCar(std::invocable<const CarLevelData&> auto action) const { std::ranges::for_each(Cars, action); }
  void ForEachPedestrian(std::invocable<const PedestrianLevelData&> auto action) const {
    std::ranges::for_each(Pedestrians, action);
  }
  void ForEachTrafficLight(std::invocable<const TrafficLightLevelData&> auto action) const {
    std::ranges::for_each(Lights, action);
  }

  /// Every cell becomes grass.
  void SetTerrainSize(int width, int depth);
  /// Takes the other's name, terrain, vehicles, pedestrians, win condition and list of lose conditions.
  void Overwrite(const LevelData& other);

  // The strings are the stored format: a member can be renamed freely, but changing its key breaks
  // existing levels.
  static constexpr auto Fields = std::tuple{Base::Key{"number", &LevelData::Number},
                                            Base::Key{"levelName", &LevelData::LevelName},
                                            Base::Key{"difficulty", &LevelData::Difficulty},
                                            Base::Key{"comment", &LevelData::Comment},
                                            Base::Key{"depth", &LevelData::Depth},
                                            Base::Key{"width", &LevelData::Width},
                                            Base::Key{"terrain", &LevelData::Terrain},
                                            Base::Key{"cars", &LevelData::Cars},
                                            Base::Key{"pedestrians", &LevelData::Pedestrians},
                                            Base::Key{"lights", &LevelData::Lights},
                                            Base::Key{"winCondition", &LevelData::WinCondition},
                                            Base::Key{"loseCondition", &LevelData::LoseCondition},
                                            Base::Key{"loseConditions", &LevelData::LoseConditions},
                                            Base::Key{"type", &LevelData::Type}};
};

/// A level that can't be played. The message names the level and the fault.
class LevelError : public std::out_of_range {
 public:
  LevelError(int levelNumber, std::string_view fault);
};

}  // namespace Traffic

/// An object with the keys "x", "y" and "z".
template <>
struct Base::JsonCodec<Base::Vector3> {
  // A specialization must be declared before the first use that would instantiate it, so it stands
  // here with the structs that contain vectors.
  static void Read(const JsonReader& reader, Vector3& value);
  static void Write(const JsonWriter& writer, const Vector3& value);
};
