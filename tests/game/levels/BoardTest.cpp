/*
 * Builds boards from levels drawn as text and checks what is derived from them: waypoints and path
 * cells, collision boxes, and where lights stand. Board and CarPathFinder are asked directly,
 * without a running game, and the reasons for a missing path are read from the captured console.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/levels/Board.h"
#include "game/levels/CarPathFinder.h"
#include "tests/support/Levels.h"
#include "tests/support/base/ConsoleCapture.h"

namespace Traffic {
namespace {

using enum MovementType;
using Testing::CarAt;
using testing::ElementsAre;
using testing::FieldsAre;
using Testing::LevelOf;

// The first string is the highest z: columns 1 and 2 are street from z = 0 to 5, and the side
// street opens at (3, 3).
LevelData SideStreet(std::vector<CarLevelData> cars = {}) {
  return LevelOf({".##.", ".##.", ".###", ".##.", ".##.", ".##."}, std::move(cars));
}

// Each waypoint as x,z@heading, with a mark on the one that completes the manoeuvre.
std::string PathOf(const LevelData& level) {
  const Board board(level);
  std::string text;
  for (const CarWaypoint& point : board.Cars[0].Navigation.Points()) {
    text += fmt::format("{},{}@{}{} ", point.Position.x, point.Position.z, point.Rotation.y,
                        point.CompletesAction ? "!" : "");
  }
  return text;
}

TEST(BoardTest, AVehicleTurnsWhereItsSideStreetOpens) {
  // The corner cell (2, 3) has no waypoint at its centre: the car enters it at (2, 2.5), leaves at
  // (2.5, 3) half turned and is done at (3, 3). The last point lies one cell outside the board.
  EXPECT_EQ(PathOf(SideStreet({CarAt(2, 0, 0, TurnRight)})), "2,0@0 2,1@0 2,2@0 2,2.5@0 2.5,3@45 3,3@90! 4,3@90 ");
  EXPECT_EQ(PathOf(SideStreet({CarAt(1, 2, 0, TurnRight)})), "1,2@0 1,2.5@0 1.5,3@45 2,3@90! 3,3@90 4,3@90 ");
  EXPECT_EQ(PathOf(SideStreet({CarAt(2, 0, 180)})), "2,0@180 2,-0.01@180! 2,-1@180 ");
}

TEST(BoardTest, AUTurnIsCompleteAfterItsSecondTurn) {
  const LevelData level = LevelOf({"......", ".###..", ".#.#..", ".#.#.."}, {CarAt(3, 0, 0, UTurnLeft)});

  EXPECT_EQ(PathOf(level), "3,0@0 3,1@0 3,1.5@0 2.5,2@315 2,2@270 1.5,2@270 1,1.5@225 1,1@180! 1,0@180 1,-1@180 ");
  // The cells keep the corners (3, 2) and (1, 2), which the waypoints cut.
  EXPECT_THAT(Board(level).Cars[0].PathCells, ElementsAre(Cell{3, 0}, Cell{3, 1}, Cell{3, 2}, Cell{2, 2}, Cell{1, 2},
                                                          Cell{1, 1}, Cell{1, 0}, Cell{1, -1}));
}

TEST(BoardTest, ASideStreetIsSoughtOneTwoAndFourCellsAway) {
  // The dot is the gap sought, at x = 1 to 4 counted from cell (0, 0); the one at 3 is not looked
  // at.
  for (const auto& [row, opens] : {std::pair{"#.####", true}, {"##.###", true}, {"###.##", false}, {"####.#", true}}) {
    EXPECT_EQ(CarPathFinder::IsConversion(LevelOf({"######", row}), {0, 0}, {0, 1}, {1, 0}), opens) << row;
  }
}

TEST(BoardTest, AnImpossibleManoeuvreHasNoPathAndSaysWhy) {
  Testing::ConsoleCapture console;
  const auto pathFrom = [](Cell cell, MovementType movement) {
    return CarPathFinder::GetPath("Car 7", cell.X, cell.Z, movement, {cell.Position()}, SideStreet(), true);
  };

  // The left turn finds no opening before the board ends; (3, 3) is street but (3, 4) ahead is
  // not; (3, 2) is itself no street.
  EXPECT_TRUE(pathFrom({2, 0}, TurnLeft).empty());
  EXPECT_TRUE(pathFrom({3, 3}, Forward).empty());
  EXPECT_TRUE(pathFrom({3, 2}, Forward).empty());
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre("Couldn't complete forward action before reaching out of bounds on go Car 7",
                          "Found non-street cell across path when resolving forward action on go Car 7",
                          "Found non-street cell across path on go Car 7"));
}

TEST(BoardTest, VehiclesAreOrderedByIndexAndBoxedInsideTheirCells) {
  LevelData level = SideStreet({CarAt(1, 1, 0), {.CarType = CarType::Bus, .X = 3, .Z = 3, .Rotation = 90}});
  std::swap(level.Cars[0].Index, level.Cars[1].Index);

  const Board board(level);

  EXPECT_EQ(board.Cars[0].Name, "Car 0");
  const Base::Bounds& bus = board.Cars[0].Body.ColliderBounds;
  // The bus reaches back three cells from its front at x = 3, 0.2 short at each end: 0.5 + 0.2 =
  // 0.7 and 3.5 - 0.2 = 3.3.
  EXPECT_LT(glm::distance(bus.Min(), {0.7f, 0, 2.7f}), 1e-5f);
  EXPECT_LT(glm::distance(bus.Max(), {3.3f, 1, 3.3f}), 1e-5f);
}

TEST(BoardTest, ALightStandsOnItsFirstVergeAndOneWithoutAVergeTakesNoNumber) {
  LevelData level = LevelOf({"###", "###", "###"});
  level.Lights = {{1, 1}, {2, 2}, {2, 1}, {0, 1}, {1, 0}};
  const auto light = [](Cell cell, int rotation, TrafficLightSize size) {
    return FieldsAre(cell, rotation, size, testing::_);
  };

  using enum TrafficLightSize;
  // (1, 1) has street all round and is dropped, so (2, 2) becomes the first light. Outside the
  // board counts as verge: (2, 2) has one ahead and one to the right, and takes the one ahead,
  // rotation 0.
  EXPECT_THAT(Board(level).TrafficLights, ElementsAre(light({2, 2}, 0, Big), light({2, 1}, 90, Big),
                                                      light({0, 1}, -90, Big), light({1, 0}, 180, Small)));
}

}  // namespace
}  // namespace Traffic
