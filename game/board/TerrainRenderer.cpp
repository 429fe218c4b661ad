/*
 * Chooses and draws the stack of pictures for one ground cell. Compose looks at the neighbouring
 * cells through Surroundings and fills the layers from the bottom up; Draw then paints them in
 * that order. Choices that look random are hashed from the level's number and the cell, so
 * composing again gives the same picture.
 */
#include "game/board/TerrainRenderer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/graphics/Screen.h"

namespace Traffic {

using namespace Engine;

namespace {

/// Clockwise from the top of the screen.
constexpr std::array<Cell, 4> Sides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr std::uint32_t SceneryPercent = 36;
constexpr std::uint32_t ManholePercent = 12;

struct Tiles {
  Sprite Asphalt = BoardSprite("asphalt");
  Sprite Zebra = BoardSprite("zebra");
  Sprite LaneStraight = BoardSprite("lane_straight");
  Sprite LaneBend = BoardSprite("lane_bend");
  Sprite Manhole = BoardSprite("manhole");
  Sprite KerbEdge = BoardSprite("kerb_edge");
  Sprite KerbOuter = BoardSprite("kerb_outer");
  Sprite KerbInner = BoardSprite("kerb_inner");
  std::vector<Sprite> Grass{BoardSprite("grass_1"), BoardSprite("grass_2"), BoardSprite("grass_3")};
  // Pictures listed twice are twice as likely: a round tree has 2 chances in 10, a pond 1.
  std::vector<Sprite> Park{BoardSprite("tree_round"),   BoardSprite("tree_pine"),   BoardSprite("tree_apple"),
                           BoardSprite("tree_blossom"), BoardSprite("tree_autumn"), BoardSprite("bushes"),
                           BoardSprite("pond"),         BoardSprite("tree_round"),  BoardSprite("tree_pine"),
                           BoardSprite("bushes")};
  std::vector<Sprite> Roadside{
      BoardSprite("house_cottage"), BoardSprite("house_gable"),      BoardSprite("house_hip"),
      BoardSprite("house_cafe"),    BoardSprite("flower_bed_round"), BoardSprite("flower_bed_rows"),
      BoardSprite("tree_round"),    BoardSprite("tree_apple"),       BoardSprite("bushes")};
};

const Tiles& AllTiles() {
  // Layers point into these tiles, so they must stay in place for as long as a renderer can draw.
  static const Tiles tiles;
  return tiles;
}

}  // namespace

TerrainType NearestTerrain(const LevelData& level, Cell cell) {
  // On a level of 8 by 5 cells, (-3, 2) takes the terrain of (0, 2), and (10, 7) that of (7, 4).
  return level
      .Terrain[level.CoordsToIndex(std::clamp(cell.X, 0, level.Width - 1), std::clamp(cell.Z, 0, level.Depth - 1))];
}

/// A cell's neighbours, by the number of clockwise quarter turns from the top.
class TerrainRenderer::Surroundings {
 public:
  // Part of the hash, so that one cell's decisions don't all follow from the same roll.
  enum class Choice { Ground, Presence, Kind };

  Surroundings(const LevelData& level, Cell cell) : level(level), cell(cell) {}

  [[nodiscard]] TerrainType Own() const { return NearestTerrain(level, cell); }
  [[nodiscard]] bool HasStreetAt(int side) const { return IsStreet(Sides[side % 4]); }
  /// Diagonally, between that side and the next.
  [[nodiscard]] bool HasStreetAfter(int side) const { return IsStreet(Sides[side % 4] + Sides[(side + 1) % 4]); }
  [[nodiscard]] int StreetCount() const { return HasStreetAt(0) + HasStreetAt(1) + HasStreetAt(2) + HasStreetAt(3); }

  /// Looks random, but a level always looks the same.
  [[nodiscard]] std::uint32_t Roll(Choice choice) const {
    std::uint32_t hash = 0;
    for (const int part : {level.Number, cell.X, cell.Z, static_cast<int>(choice)}) {
      // Negative coordinates and overflow wrap around, as unsigned arithmetic defines. The 1 keeps
      // leading zeros from leaving the hash at 0.
      hash = (hash + static_cast<std::uint32_t>(part) + 1) * 0x9E3779B1;
      // Brings high bits down to the low ones, which matter most to the remainders taken of a
      // roll.
      hash ^= hash >> 15;
    }
    return hash;
  }

  [[nodiscard]] const Sprite* Pick(const std::vector<Sprite>& sprites, Choice choice) const {
    // Points into the given list, which must not be empty and must outlive the layer.
    return &sprites[Roll(choice) % sprites.size()];
  }

  [[nodiscard]] bool HasLuck(std::uint32_t percent) const { return Roll(Choice::Presence) % 100 < percent; }

 private:
  // Anything but grass counts, so a crosswalk is street too.
  [[nodiscard]] bool IsStreet(Cell step) const { return NearestTerrain(level, cell + step) != TerrainType::Grass; }

  const LevelData& level;
  Cell cell;
};

void TerrainRenderer::Compose(const LevelData& level, Cell cell, Scenery scenery) {
  const Surroundings around(level, cell);
  layers.clear();
  around.Own() == TerrainType::Grass ? ComposeGrass(around, scenery) : ComposeStreet(around);
}

void TerrainRenderer::ComposeGrass(const Surroundings& around, Scenery scenery) {
  const Tiles& tiles = AllTiles();
  layers.push_back({around.Pick(tiles.Grass, Surroundings::Choice::Ground)});
  for (int side = 0; side < 4; ++side) {
    if (around.HasStreetAt(side)) layers.push_back({&tiles.KerbEdge, side});
  }
  for (int side = 0; side < 4; ++side) {
    // Streets on both sides of a corner need an outer kerb there; a street only diagonally across
    // needs an inner one. With streets at the top and the right, corner 0 gets the outer kerb. If
    // just one side has a street, its edge is enough.
    const int streets = around.HasStreetAt(side) + around.HasStreetAt(side + 1);
    if (streets == 2) layers.push_back({&tiles.KerbOuter, side});
    if (streets == 0 && around.HasStreetAfter(side)) layers.push_back({&tiles.KerbInner, side});
  }
  if (scenery == Scenery::Allowed && around.HasLuck(SceneryPercent)) {
    // Only the four sides count here, so a cell that touches a street just diagonally still gets
    // park scenery.
    layers.push_back({around.Pick(around.StreetCount() > 0 ? tiles.Roadside : tiles.Park, Surroundings::Choice::Kind)});
  }
}

void TerrainRenderer::ComposeStreet(const Surroundings& around) {
  const Tiles& tiles = AllTiles();
  layers.push_back({&tiles.Asphalt});
  // One quarter turn if the street runs from left to right, none otherwise.
  const int across = around.HasStreetAt(1) && around.HasStreetAt(3) ? 1 : 0;
  if (around.Own() == TerrainType::Crosswalk) return layers.push_back({&tiles.Zebra, across});

  // Only a cell with exactly two street sides gets a lane; dead ends and junctions stay plain. A
  // bend also needs a diagonal without street, or the cell is the corner of a wider area.
  for (int side = 0; side < 4 && around.StreetCount() == 2; ++side) {
    if (!around.HasStreetAt(side)) continue;
    if (around.HasStreetAt(side + 2)) return layers.push_back({&tiles.LaneStraight, across});
    // Unturned, the bend joins the right side to the bottom.
    if (around.HasStreetAt(side + 1) && !around.HasStreetAfter(side)) {
      // Streets at the top and the right are found at side 0 and give 3 turns; right and bottom
      // give 4, which Draw takes as none.
      return layers.push_back({&tiles.LaneBend, side + 3});
    }
  }
  // Lanes and crosswalks have returned by now, so a manhole never lies on their markings.
  if (around.HasLuck(ManholePercent)) layers.push_back({&tiles.Manhole});
}

void TerrainRenderer::Draw(IPainter& painter, const Affine& toScreen) {
  const float side = toScreen.Scale().x;
  // The origin is the cell's middle, so the screen is widened by half a cell all round to keep
  // cells that are partly in sight.
  const Rect inSight{Vector2(-side / 2), Screen::Current().Size + side};
  if (!inSight.Contains(toScreen.Origin)) return;

  // Exact quarter turns, so that neighbours agree on their common edge.
  const auto towards = [side](int turns) { return Vector2(Sides[turns % 4].X, Sides[turns % 4].Z) * side; };
  for (const auto [picture, turns] : layers) {
    // The picture's right and up axes: unturned they point to sides 1 and 0, after one turn to
    // sides 2 and 1.
    DrawSprite(painter, *picture, {Vector2(-0.5f), Vector2(1)}, {towards(turns + 1), towards(turns), toScreen.Origin},
               White);
  }
}

}  // namespace Traffic
