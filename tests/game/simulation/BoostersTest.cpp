/*
 * Uses boosters on small levels and compares the simulation state and the recorded events with
 * what each effect should leave behind. Time advances in passes of 0.02 seconds, so 50 passes make
 * a second, and Tap runs one pass after its click. TakeEvents hands over entries such as "move 0
 * succeeds +0" in order, so the expectations also fix the sequence of moves, departures and
 * crashes.
 */
#include <gmock/gmock.h>

#include "tests/support/PlayedLevel.h"

namespace Traffic {
namespace {

using Testing::CarAt;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Testing::PlayedLevel;
using Testing::TwoJunctions;

TEST(BoostersTest, TheHintPicksTheFirstOfTheLargestCombosUntilTheNextMove) {
  PlayedLevel game(TwoJunctions({CarAt(4, 6, 0), CarAt(6, 3, 90), CarAt(1, 3, 90), CarAt(1, 9, 90), CarAt(4, 9, 90)}));
  // Vehicles 2 and 3 run into 1 and 4 from behind, which gives combos of two worth 20. Vehicle 0
  // would hit vehicle 4 from the side, so it scores 0. The tie goes to the lower index, 2.
  EXPECT_THAT(HintIngameBooster::ScoreCars(game.State, game.Session.GetBoard()),
              ElementsAre(FieldsAre(0, 1, 0), FieldsAre(1, 1, 10), FieldsAre(2, 2, 20), FieldsAre(3, 2, 20),
                          FieldsAre(4, 1, 10)));

  game.Session.UseBooster(BoosterIds::Hint);
  game.Step();
  EXPECT_THAT(game.State.IsHighlighted, ElementsAre(false, false, true, false, false));
  game.Tap(4);
  EXPECT_THAT(game.State.IsHighlighted, testing::Each(false));
}

TEST(BoostersTest, ThereIsNoHintWhenEveryMoveFails) {
  PlayedLevel game(TwoJunctions({CarAt(1, 3, 90), CarAt(7, 3, 270)}));

  EXPECT_EQ(HintIngameBooster::FindBestCarToMove(game.State, game.Session.GetBoard()), std::nullopt);
}

TEST(BoostersTest, FreezingTimeStopsOnlyTheClock) {
  PlayedLevel game(TwoJunctions({CarAt(1, 3, 90), CarAt(1, 9, 90)}));
  IngameBooster& booster = game.Boosters.GetIngameBoosterById(BoosterIds::FreezeTime);
  booster.DurationOverride = 2;

  game.Session.UseBooster(booster.Id);
  game.Tap(0);
  game.Step(50);
  // Only one pass has reached the clock so far. By the end 151 passes make 3.02 seconds, of which
  // 2 were frozen, so the clock shows about 1.
  EXPECT_EQ(game.State.SecondsElapsed, FixedDeltaTime);
  EXPECT_TRUE(game.State.Cars[0].ReachedDestination);
  EXPECT_NEAR(booster.GetRemainingEffectDuration(game.State), 1, 1e-4f);
  EXPECT_FALSE(booster.CanUse(game.State));

  game.Step(100);
  EXPECT_NEAR(game.State.SecondsElapsed, 1, 0.03f);
  EXPECT_TRUE(booster.CanUse(game.State));
}

TEST(BoostersTest, FreezingObstaclesClearsTheStreetAndHoldsBackAMoveUntilThen) {
  LevelData level = TwoJunctions({CarAt(4, 1, 0), CarAt(1, 3, 90)});
  level.Pedestrians = {{{3, 0, 6}, {5, 0, 6}}};
  level.Lights = {{4, 5}};
  PlayedLevel game(level);
  // 260 passes are 5.2 seconds: the light has turned red after 5, and the pedestrian waits at the
  // far end, so the booster has something to reset.
  game.Step(260);

  game.Session.UseBooster(BoosterIds::FreezeObstacles, 60);
  game.Session.OnClickCar(0);
  game.Step(59);
  EXPECT_FALSE(game.State.TrafficLights[0].IsOpen);
  EXPECT_THAT(game.TakeEvents(), IsEmpty());
  game.Step(400);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0", "left 0"));
  // Nearly eight seconds after the booster took hold, the light is still open at 5 and the
  // pedestrian still at the start, so both stay frozen.
  EXPECT_EQ(game.State.TrafficLights[0], (TrafficLightState{true, 5}));
  EXPECT_EQ(game.State.Pedestrians[0].PhysicsObject.Position, Base::Vector3(3, 0, 6));
}

TEST(BoostersTest, AHeldBackMoveIsDroppedWithoutMovesLeft) {
  LevelData level = TwoJunctions({CarAt(1, 3, 90), CarAt(1, 9, 90)});
  level.LoseCondition = {LoseConditionType::Moves, 1};
  PlayedLevel game(level);

  game.Session.UseBooster(BoosterIds::FreezeObstacles, 60);
  // Both taps are held back. When the hold ends, the first uses up the only move and the second
  // finds none left.
  game.Tap(0);
  game.Tap(1);
  game.Step(60);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0"));
}

TEST(BoostersTest, AHeldBackMoveIsDroppedDuringARewind) {
  constexpr int PassesToTheCrash = 25;
  // These 26 delays let the hold end at different moments around the crash and the rewind, so the
  // outcome can't hang on one lucky pass.
  for (int delay = PassesToTheCrash; delay <= 2 * PassesToTheCrash; ++delay) {
    PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 9, 90), CarAt(8, 3, 90)}));
    game.Tap(0);

    game.Session.UseBooster(BoosterIds::FreezeObstacles, delay);
    game.Tap(2);
    game.Step(100);

    EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 fails +0", "crash 0 1")) << delay;
  }
}

TEST(BoostersTest, AHelicopterCarriesAVehicleToItsFarPointWhileTapsAreDropped) {
  PlayedLevel game(TwoJunctions({CarAt(1, 3, 90), CarAt(1, 9, 90)}));
  game.Host.RandomPoint = {0.3f, 0.4f};

  game.Session.UseBoosterOnCar(BoosterIds::Helicopter, 0);
  game.Tap(1);
  // CarrierOf is compared with this object by address below, so the helicopter has to stay in its
  // slot while passes run.
  const HelicopterState& helicopter = game.State.Helicopter.Helicopters[0].value();
  EXPECT_LT(glm::distance(helicopter.InitialPosition, {9, 4, 25}), 1e-4f);
  game.Step(119);
  EXPECT_EQ(game.State.Helicopter.CarrierOf(0), &helicopter);
  EXPECT_EQ(helicopter.Pose.Position, Base::Vector3(1, 0, 3));
  game.Step(46);
  EXPECT_LT(glm::distance(game.State.Cars[0].PhysicsObject.Position, {9, 4, 25}), 0.01f);
  // The vehicle's position travels with the helicopter, but its collider bounds keep their place
  // on the board.
  EXPECT_EQ(game.State.Cars[0].PhysicsObject.ColliderBounds, game.Session.GetBoard().Cars[0].Body.ColliderBounds);
  game.Step();
  EXPECT_THAT(game.TakeEvents(), ElementsAre("left 0"));

  game.Move(0);
  game.Move(1);
  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 1 succeeds +0", "left 1", "won 25"));
}

TEST(BoostersTest, AVehicleLiftedTwiceWinsOnce) {
  PlayedLevel game(TwoJunctions({CarAt(1, 3, 90)}));

  game.Session.UseBoosterOnCar(BoosterIds::Helicopter, 0);
  game.Step(10);
  game.Session.UseBoosterOnCar(BoosterIds::Helicopter, 0);
  game.Step(300);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("left 0", "won 25"));
}

TEST(BoostersTest, ARewindDoesNotBringBackWhatWasCarriedOff) {
  // On a street this long, the drive to the crash outlasts a flight.
  LevelData level = TwoJunctions({CarAt(0, 0, 180), CarAt(1, 60, 180), CarAt(1, 1, 0)});
  // Vehicles 2 and 1 face each other 59 cells apart. At 0.3 cells a pass they meet after about 190
  // passes, while the flight in the helicopter test ends after 167.
  level.SetTerrainSize(2, 64);
  std::ranges::fill(level.Terrain, TerrainType::Street);
  PlayedLevel game(level);

  game.Tap(2);
  game.Session.UseBoosterOnCar(BoosterIds::Helicopter, 0);
  game.StepUntil(GamePhase::Rewinding);
  game.StepUntil(GamePhase::Moving);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 2 fails +0", "left 0", "crash 2 1"));
  EXPECT_TRUE(game.State.Cars[0].ReachedDestination);
  EXPECT_EQ(game.State.Cars[2].PhysicsObject.Position, Base::Vector3(1, 0, 1));
}

}  // namespace
}  // namespace Traffic
