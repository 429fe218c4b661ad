/*
 * Checks rotations, path lookup and the push rule on their own, then plays small levels to pin
 * down the timing of moves, combos, crashes, pedestrians and lights. Time advances in passes of
 * 0.02 seconds, so 15 cells a second mean 0.3 cells a pass. OnClickCar only hands in a click,
 * while Tap also runs one pass. After a crash the game shows it, then goes through
 * GamePhase::Rewinding back to GamePhase::Moving.
 */
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "game/physics/Rotations.h"
#include "game/simulation/CollisionBetweenCarsSystem.h"
#include "tests/support/PlayedLevel.h"

namespace Traffic {
namespace {

using enum MovementType;
using Testing::CarAt;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PlayedLevel;
using Testing::TwoJunctions;

TEST(RotationsTest, AgreeWithTrigonometry) {
  const auto expectHeading = [](Base::Quaternion rotation, float degrees) {
    // Forward directions are compared because a quaternion and its negative stand for the same
    // rotation.
    const Base::Vector3 expected = Base::RotationAbout(Base::UpAxis, degrees) * Base::ForwardAxis;
    EXPECT_LT(glm::distance(rotation * Base::ForwardAxis, expected), 1e-5f) << degrees;
  };
  for (int degrees = -360; degrees <= 360; degrees += 45) {
    // A fifth of 45 degrees is 9, and the next line turns 20 of the 135 degrees to the other side.
    // The loop takes both across the wrap of a full turn.
    expectHeading(Slerp(Heading(degrees), Heading(degrees + 45), 0.2f), static_cast<float>(degrees + 9));
    expectHeading(RotateTowards(Heading(degrees), Heading(degrees - 135), 20), static_cast<float>(degrees - 20));
  }
}

TEST(WaypointsNavigationTest, ADistanceBelongsToTheFirstSegmentThatHoldsItOrElseToTheLast) {
  // Three segments, the middle one of no length: [0, 1], [1, 1] and [1, 3].
  const WaypointsNavigation path(
      {{{.Position = {0, 0, 0}}}, {{.Position = {1, 0, 0}}}, {{.Position = {1, 0, 0}}}, {{.Position = {3, 0, 0}}}});
  const std::pair<float, std::size_t> cases[] = {
      {0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 2}, {3, 2}, {4, 2}, {-1, 2}, {std::numeric_limits<float>::quiet_NaN(), 2}};
  // Distance 1 lies on all three segments and goes to segment 0. For 4, -1 and NaN no segment
  // matches, so the last one, 2, is returned.
  for (const auto& [distance, segment] : cases) EXPECT_EQ(path.GetPointIndex(distance), segment) << distance;
}

TEST(TrafficTest, AVehicleDrivesFifteenCellsASecondAndLeavesOnce) {
  PlayedLevel game(TwoJunctions({CarAt(4, 2, 0), CarAt(1, 3, 90)}));

  game.Session.OnClickCar(0);
  game.Tap(0);
  EXPECT_NEAR(game.State.Cars[0].PhysicsObject.Position.z, 2.3f, 1e-5f);
  EXPECT_TRUE(game.State.Cars[0].HasCompletedItsAction);
  // The first pass led to 2.3, and 33 more of 0.3 cells end at 12.2.
  EXPECT_EQ(game.StepUntil([&] { return game.State.Cars[0].ReachedDestination; }), 33);
  game.Move(0);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0", "left 0"));
}

TEST(TrafficTest, OnlyATouchFromBehindPushes) {
  const auto pushes = [](int heading, Base::Vector3 other, int otherHeading) {
    return CollisionBetweenCarsSystem::IsAInTheBackOfBAndGoingInItsDirection({{}, Heading(heading), {}, {}},
                                                                             {other, Heading(otherHeading), {}, {}});
  };

  // B has to lie far enough ahead of A and face roughly the same way. A difference of 45 degrees
  // still pushes from one cell away, but 0.6 cells is too close and 90 degrees too much.
  EXPECT_TRUE(pushes(0, {0, 0, 2}, 0));
  EXPECT_TRUE(pushes(45, {0, 0, 1}, 0));
  EXPECT_FALSE(pushes(0, {0, 0, 0.6f}, 0));
  EXPECT_FALSE(pushes(0, {0, 0, 2}, 90));
  EXPECT_FALSE(pushes(0, {0, 0, 2}, 180));
}

TEST(TrafficTest, AComboIsPredictedReservedSlowedAndPaid) {
  PlayedLevel game(TwoJunctions({CarAt(4, 7, 0, TurnLeft), CarAt(4, 1, 0), CarAt(4, 5, 0)}));

  game.Tap(1);
  // The prediction reserves a chain before anything has met: vehicle 2 accepts a touch from 1, and
  // vehicle 0 one from 2.
  EXPECT_EQ(game.State.Cars[2].JustAcceptsCollisionsWithThisIdDueToCombo, 1);
  EXPECT_EQ(game.State.Cars[0].JustAcceptsCollisionsWithThisIdDueToCombo, 2);
  game.StepUntil([&] { return game.State.Cars[2].IsMoving; });
  EXPECT_FLOAT_EQ(game.State.Cars[2].PhysicsObject.Position.z, 5.625f);
  EXPECT_TRUE(game.State.Cars[2].IsGuaranteedToSucceed);
  EXPECT_EQ(game.State.TimeScale, 0.25f);
  EXPECT_EQ(game.StepUntil([&] { return game.State.TimeScale == 1; }), 25);
  game.Step(100);

  EXPECT_THAT(game.TakeEvents(), testing::IsSupersetOf({"move 1 succeeds +2", "push 1 2 x2", "push 2 0 x3", "won 36"}));
}

TEST(TrafficTest, AVehicleReservedForOnePusherLetsOthersThrough) {
  PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 10, 0), CarAt(3, 9, 90)}));

  // Vehicle 1 is reserved for vehicle 0, so vehicle 2 can cross right behind it at z 9 without a
  // crash.
  game.Tap(0);
  game.Move(2);

  EXPECT_EQ(game.State.Crashes, 0);
  EXPECT_TRUE(game.Session.HasWon());
}

TEST(TrafficTest, APredictedPushRoundACornerAlsoSucceedsInSlowMotion) {
  PlayedLevel game(TwoJunctions({CarAt(5, 3, 270, TurnLeft), CarAt(3, 3, 270), CarAt(4, 1, 180)}));

  // Vehicle 0 drives along -x, turns left at x 4 and meets vehicle 2 from behind. The x3 shows an
  // earlier push in the same combo, whose slow motion this one falls into.
  game.Move(0);

  EXPECT_THAT(game.TakeEvents(), testing::IsSupersetOf({"move 0 succeeds +2", "push 0 2 x3", "won 36"}));
}

TEST(TrafficTest, AMoveThatMayFailHoldsBackOthers) {
  PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 9, 90), CarAt(8, 3, 90)}));

  // Vehicle 2 is tapped while a move that is going to fail is under way, so its tap is dropped and
  // leaves no event.
  game.Tap(0);
  game.Move(2);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 fails +0", "crash 0 1"));
}

TEST(TrafficTest, ACrashIsShownAndThenPlayedBackAtTwiceTheSpeed) {
  PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 9, 90)}));
  game.Step(1500);
  const auto before = game.State.Cars;

  game.Session.OnClickCar(0);
  const int passes = game.StepUntil([&] { return game.Session.IsShowingCrash(); });
  EXPECT_FALSE(game.Session.AcceptsTaps());
  EXPECT_EQ(game.StepUntil(GamePhase::Rewinding), 13);
  EXPECT_FALSE(game.Session.AcceptsTaps());
  // If the crash comes after 24 passes, the playback takes (24 + 2) / 2 = 13 passes, counting the
  // one that began it. The total is then 24 + 13 + 12 = 49, or 2 * 24 + 1, as FrameCount counts on
  // through the rewind.
  EXPECT_EQ(1 + game.StepUntil(GamePhase::Moving), (passes + 2) / 2);

  EXPECT_EQ(game.State.Cars, before);
  EXPECT_EQ(game.State.FrameCount, 1500 + 2 * passes + 1);
  EXPECT_EQ(game.State.MovesMade, 1);
}

TEST(TrafficTest, MovesInTheFirstPassAndRightAfterAPlayBackAreUndoneAndCounted) {
  PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 3, 90)}));
  const auto start = game.State.Cars;

  for (int crashes = 1; crashes <= 3; ++crashes) {
    game.Move(0);
    EXPECT_EQ(game.State.Cars, start);
    EXPECT_EQ(game.State.Crashes, crashes);
  }
}

TEST(TrafficTest, TwoCrashesInOnePassCountOnce) {
  PlayedLevel game(TwoJunctions({CarAt(4, 1, 0), CarAt(4, 3, 90), CarAt(4, 7, 0), CarAt(4, 9, 90)}));

  // No pass runs between this click and the next, so both moves start together and, with equal
  // gaps of 2 cells, crash in the same pass.
  game.Session.OnClickCar(0);
  game.Move(2);

  EXPECT_THAT(game.TakeEvents(), testing::IsSupersetOf({"crash 0 1", "crash 2 3"}));
  EXPECT_EQ(game.State.Crashes, 1);
}

TEST(TrafficTest, APedestrianWaitsThreeSecondsAndCrossesInOne) {
  LevelData level = TwoJunctions({CarAt(4, 6, 0)});
  level.Pedestrians = {{{3, 0, 6}, {5, 0, 6}}};
  PlayedLevel game(level);
  const PedestrianSimulationState& pedestrian = game.State.Pedestrians[0];

  EXPECT_NEAR(game.StepUntil([&] { return pedestrian.Progress > 0; }), 151, 1);
  EXPECT_NEAR(game.StepUntil([&] { return pedestrian.Direction == -1; }), 50, 1);
  EXPECT_EQ(pedestrian.PhysicsObject.Position, Base::Vector3(5, 0, 6));
  game.Step(10);
  EXPECT_NEAR(pedestrian.PhysicsObject.Forward().x, -1, 1e-5f);
  EXPECT_THAT(game.TakeEvents(), IsEmpty()) << "A standing vehicle hits nobody";
}

TEST(TrafficTest, AVehicleThatHasLeftHitsNobody) {
  LevelData level = TwoJunctions({{.CarType = CarType::Bus, .X = 4, .Z = 6}, CarAt(1, 3, 90)});
  level.Pedestrians = {{{3, 0, 11}, {5, 0, 11}}};
  PlayedLevel game(level);

  game.Move(0);
  // Eight seconds give the pedestrian time for two waits of three seconds and two crossings of
  // one, close to where the bus left.
  game.Step(400);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0", "left 0"));
}

TEST(TrafficTest, LightsAreGreenForFiveSecondsAndChargeAMoveOnceOnRed) {
  LevelData level = TwoJunctions({CarAt(4, 1, 0), CarAt(1, 3, 90), CarAt(1, 9, 90)});
  level.Lights = {{4, 3}, {4, 5}, {4, 7}, {6, 3}};
  PlayedLevel game(level);
  const TrafficLightState& light = game.State.TrafficLights[0];

  game.Move(1);
  game.StepUntil([&] { return !light.IsOpen; });
  EXPECT_NEAR(game.State.SecondsElapsed, 5, 0.05f);
  game.Move(0);
  game.StepUntil([&] { return light.IsOpen; });
  EXPECT_NEAR(game.State.SecondsElapsed, 8, 0.07f);

  EXPECT_THAT(game.TakeEvents(),
              ElementsAre("move 1 succeeds +0", "left 1", "move 0 succeeds +0", "red 0 0", "left 0"));
  // Two moves were made, and the single red light adds the other two as well as a crash. Vehicle 0
  // has three lights on its way, yet only the first charges it.
  EXPECT_EQ(game.State.MovesMade, 4);
  EXPECT_EQ(game.State.Crashes, 1);
}

}  // namespace
}  // namespace Traffic
