/*
 * Pins the random numbers and the level generator built for endless play, so that a given level
 * number keeps giving the same board. The fixture starts from a template with one street crossing
 * and no traffic. Each test adjusts the configuration or the template first and then calls
 * Generate, which fills the level in place.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/levels/RepetionLevelGenerator.h"
#include "game/levels/SubtractiveRandom.h"
#include "tests/support/Levels.h"

namespace Traffic {
namespace {

using enum MovementType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RepetionLevelGeneratorTest : public testing::Test {
 protected:
  void Generate() {
    // The number is set before generating, so the pinned results hold for level 41 only.
    level.Number = 41;
    RepetionLevelGenerator(config).Generate(level);
  }

  RemoteConfigPayload config = RemoteConfigPayload::BuiltInDefaults();
  // The crossing is at (4, 3), and the board looks the same when mirrored either way.
  LevelData level =
      Testing::LevelOf({"....#....", "....#....", "....#....", "#########", "....#....", "....#....", "....#...."});
};

TEST(SubtractiveRandomTest, DrawsThePinnedNumbers) {
  SubtractiveRandom random(41);

  // Elements of a braced list are evaluated from left to right, so the draws arrive in order. The
  // outer parentheses keep the macro from splitting at the commas.
  EXPECT_THAT((std::array{random.Draw(), random.Draw(), random.Draw()}), ElementsAre(312847891, 1819968083, 915966842));
}

TEST(SubtractiveRandomTest, StaysInRangeForExtremeSeeds) {
  using Limits = std::numeric_limits<int>;
  // The smallest int has no positive counterpart, so simply negating that seed would overflow.
  for (const int seed : {Limits::min(), -1, 0, 161803399, 1'000'000'000, Limits::max()}) {
    SubtractiveRandom random(seed);
    // The cast checks both ends at once: a draw of -1 would become 4294967295 and fail the
    // comparison.
    for (int draw = 0; draw < 200; ++draw) ASSERT_LT(static_cast<unsigned>(random.Next(10)), 10) << seed;
  }
}

TEST_F(RepetionLevelGeneratorTest, GeneratesThePinnedLevel) {
  // With the conventions on, this template would get neither pedestrians nor lights, since it has
  // none itself.
  config.EndgameFollowLevelConventionForPedestrians = false;
  config.EndgameFollowLevelConventionForTrafficLights = false;
  config.EndgameMaximumOfPedestrians = 1;
  config.EndgameMaximumOfTrafficLights = 2;

  Generate();

  EXPECT_THAT(level.Lights, ElementsAre(TrafficLightLevelData{3, 3}, TrafficLightLevelData{5, 3}));
  EXPECT_THAT(level.Pedestrians, ElementsAre(PedestrianLevelData{{6, 0, 2}, {6, 0, 4}}));
  // The pedestrian walks from z 2 to z 4 at x 6, so the street cell between them has to become a
  // crosswalk.
  EXPECT_EQ(level.Terrain[level.CoordsToIndex(6, 3)], TerrainType::Crosswalk);
  EXPECT_THAT(level.Cars, ElementsAre(CarLevelData{TurnRight, CarType::Car, 1, 3, 90, 0},
                                      CarLevelData{TurnRight, CarType::Car, 4, 1, 0, 1},
                                      CarLevelData{TurnLeft, CarType::Car, 4, 4, 180, 2},
                                      CarLevelData{Forward, CarType::Car, 8, 3, 90, 3}));
}

TEST_F(RepetionLevelGeneratorTest, ByConventionOnlyATemplateWithLightsGetsLights) {
  level.Lights = {{0, 3}};

  Generate();

  // More than the template's single light proves that some were generated, while a template
  // without pedestrians stays without them.
  EXPECT_THAT(level.Lights, SizeIs(testing::Gt(1)));
  EXPECT_THAT(level.Pedestrians, IsEmpty());
}

TEST_F(RepetionLevelGeneratorTest, WhatIsKeptCountsTowardsTheMaximumAndKeepsItsPlace) {
  config.EndgameClearCarsBeforeGeneration = false;
  config.EndgameClearPedestriansBeforeGeneration = false;
  // One vehicle is kept, which leaves room for two new ones. The two kept pedestrians already fill
  // their maximum.
  config.EndgameMaximumOfCars = 3;
  config.EndgameMaximumOfPedestrians = 2;
  level.Cars = {Testing::CarAt(4, 0, 0)};
  level.Pedestrians = {{{1, 0, 2}, {1, 0, 4}}, {{0, 0, 0}, {1, 0, 2}}};

  Generate();

  EXPECT_THAT(level.Pedestrians, SizeIs(2));
  ASSERT_THAT(level.Cars, SizeIs(3));
  EXPECT_EQ(level.Cars[0], Testing::CarAt(4, 0, 0));
  // The first kept pedestrian crosses the street at (1, 3), so no vehicle may be placed there.
  for (const CarLevelData& car : level.Cars) EXPECT_NE((Cell{car.X, car.Z}), (Cell{1, 3}));
}

}  // namespace
}  // namespace Traffic
