/*
 * Checks two shortcuts of the combo prediction against slow, plain answers on a board crowded with
 * generated vehicles. StandingCarsGrid is compared with a scan over the bounds of the vehicles,
 * and a ComboChecker shared by many questions with a new one made for each question. CrowdedBoard
 * prepares the level first, then builds the board from it and the state from the board, and that
 * order matters.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "game/rules/LevelLoading.h"
#include "game/simulation/ComboChecker.h"

namespace Traffic {
namespace {

using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::IsSubsetOf;

/// Streets in every other row and column, as full of vehicles as the generator makes them, with pedestrians.
struct CrowdedBoard {
  CrowdedBoard() {
    RemoteConfigPayload config = RemoteConfigPayload::BuiltInDefaults();
    config.EndgameMaximumOfCars = 200;
    LevelData level{.Number = 57, .Type = LevelType::Endgame};
    level.SetTerrainSize(31, 37);
    level.OnEachTerrainCell([&level](int x, int z, TerrainType) {
      // A cell is skipped only where both coordinates are even, so (2, 4) is left alone while (2,
      // 3) and (1, 4) become streets. That leaves out 16 times 19 = 304 of the 1147 cells.
      if (x % 2 == 1 || z % 2 == 1) level.Terrain[level.CoordsToIndex(x, z)] = TerrainType::Street;
    });
    PrepareLevel(level, level.Number, config);
    board.emplace(level);
    state = GameState(*board);
  }

  std::optional<Board> board;
  GameState state;
};

TEST(StandingCarsGridTest, FindsEveryStandingVehicleThatABoxTouchesOnceAndInOrder) {
  const CrowdedBoard crowded;
  const std::vector<CarSimulationState>& cars = crowded.state.Cars;
  ASSERT_GT(cars.size(), 100);
  StandingCarsGrid grid(cars);
  // As if the first vehicle had driven off the board and stopped there.
  const Base::Bounds stopped{.Center = {-2, 0, -2}, .Extents = {0.8f, 1, 0.3f}};
  grid.Add(0, stopped);

  std::mt19937 random(7);
  // The range reaches past the 31 by 37 cells on both sides, so boxes off the board are asked for
  // too, also near the one stopped at -2.
  std::uniform_real_distribution<float> across(-3, 40);
  std::uniform_real_distribution<float> size(0, 3);
  std::vector<int> found;
  for (int query = 0; query < 2000; ++query) {
    // Half of the boxes are the vehicles' own, which share faces with their neighbours'.
    const Base::Bounds box = query % 2 == 0 ? cars[query / 2 % cars.size()].PhysicsObject.ColliderBounds
                                            : Base::Bounds{.Center = {across(random), 0, across(random)},
                                                           .Extents = {size(random), 1, size(random)}};
    std::vector<int> touching;
    for (int car = 0; car < std::ssize(cars); ++car) {
      if (cars[car].IsStanding() && cars[car].PhysicsObject.ColliderBounds.Touches(box)) touching.push_back(car);
    }
    if (box.Touches(stopped)) touching.push_back(0);
    std::ranges::sort(touching);
    // Vehicle 0 can be listed twice, for its standing place and for the box added at -2. Sorting
    // brings duplicates together, which unique needs.
    touching.erase(std::ranges::unique(touching).begin(), touching.end());
    grid.Near(box, found);
    // The grid may return more than the touching vehicles but must not miss one. The list is
    // reused, so leftovers of an earlier query could show up as duplicates or disorder.
    EXPECT_THAT(touching, IsSubsetOf(found));
    EXPECT_TRUE(std::ranges::is_sorted(found) && std::ranges::adjacent_find(found) == found.end());
  }
}

TEST(ComboCheckerTest, OneCheckerAskedOfEveryVehicleInAnyOrderPredictsWhatAFreshOneDoes) {
  const CrowdedBoard crowded;
  const auto predictionOf = [&crowded](int car) {
    ComboChecker fresh(*crowded.board, crowded.state);
    // The deduced return type makes this a copy, so the prediction outlives the checker it came
    // from.
    return fresh.WillItSucceedInACombo(car);
  };
  std::vector<int> order(crowded.state.Cars.size());
  std::iota(order.begin(), order.end(), 0);
  // Going forwards and then backwards asks about a pushed vehicle both before and after its
  // pusher, so what the shared checker keeps from one answer is tested against later ones in both
  // orders.
  for (const bool isReversed : {false, true}) {
    if (isReversed) std::ranges::reverse(order);
    ComboChecker shared(*crowded.board, crowded.state);
    int combos = 0;
    for (const int car : order) {
      SCOPED_TRACE(car);
      const ComboPrediction expected = predictionOf(car);
      const ComboPrediction& predicted = shared.WillItSucceedInACombo(car);
      EXPECT_EQ(predicted.WillSucceed, expected.WillSucceed);
      EXPECT_EQ(predicted.CarsPartOfTheCombo, expected.CarsPartOfTheCombo);
      ASSERT_EQ(predicted.CollisionsDuringCombo.size(), expected.CollisionsDuringCombo.size());
      for (std::size_t push = 0; push < expected.CollisionsDuringCombo.size(); ++push) {
        EXPECT_THAT(predicted.CollisionsDuringCombo[push], FieldsAre(expected.CollisionsDuringCombo[push].Pusher,
                                                                     expected.CollisionsDuringCombo[push].Pushed));
      }
      combos += expected.CarsPartOfTheCombo.size() > 1 ? 1 : 0;
    }
    // The board is crowded enough that pushes, crashes and clear ways all come up.
    EXPECT_GT(combos, 5);
  }
}

}  // namespace
}  // namespace Traffic
