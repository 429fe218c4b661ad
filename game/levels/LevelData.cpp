/*
 * Holds the level's longer methods and the JSON mapping of a vector, which goes through a record
 * with named fields.
 */
#include "game/levels/LevelData.h"

#include <fmt/core.h>

namespace Traffic {
namespace {

struct PointRecord {
  float X = 0;
  float Y = 0;
  float Z = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"x", &PointRecord::X}, Base::Key{"y", &PointRecord::Y}, Base::Key{"z", &PointRecord::Z}};
};

}  // namespace

std::string LevelData::Title() const {
  // An endgame level is titled by its number, as in "Level 12", and its own name is ignored.
  return Type == LevelType::Endgame ? fmt::format("Level {}", Number) : LevelName;
}

std::vector<LoseConditionConfig> LevelData::EffectiveLoseConditions() const {
  return LoseConditions.empty() ? std::vector{LoseCondition} : LoseConditions;
}

void LevelData::SetTerrainSize(int width, int depth) {
  Width = width;
  Depth = depth;
  // Width and Depth must be set first, because GridSize multiplies them.
  Terrain.assign(GridSize(), TerrainType::Grass);
}

void LevelData::Overwrite(const LevelData& other) {
  LevelName = other.LevelName;
  // Both sizes have to come along with the terrain, since CoordsToIndex finds a cell by the width.
  Depth = other.Depth;
  Width = other.Width;
  Terrain = other.Terrain;
  Cars = other.Cars;
  Pedestrians = other.Pedestrians;
  WinCondition = other.WinCondition;
  LoseConditions = other.LoseConditions;
}

LevelError::LevelError(int levelNumber, std::string_view fault)
    : std::out_of_range(fmt::format("Level {} can't be played: {}", levelNumber, fault)) {}

}  // namespace Traffic

namespace Base {

void JsonCodec<Vector3>::Read(const JsonReader& reader, Vector3& value) {
  // Starts from the current value, so a coordinate that ReadJson doesn't touch stays as it was.
  Traffic::PointRecord point{value.x, value.y, value.z};
  ReadJson(reader, point);
  value = {point.X, point.Y, point.Z};
}

void JsonCodec<Vector3>::Write(const JsonWriter& writer, const Vector3& value) {
  WriteJson(writer, Traffic::PointRecord{value.x, value.y, value.z});
}

}  // namespace Base
