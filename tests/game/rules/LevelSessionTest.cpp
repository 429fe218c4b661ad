/*
 * Plays short scripted games against the level rules: limits, offers to continue, rewinds, pauses,
 * idle hints and the order of events. Most tests build a level with Limited, drive it through
 * PlayedLevel and compare the event texts that it collected. Tap sets a vehicle off and returns,
 * while Move also plays the move out. One second is 50 steps, so waits are counted in steps.
 * TakeEvents empties the list, so each comparison covers only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "tests/support/PlayedLevel.h"

namespace Traffic {
namespace {

using enum LoseConditionType;
using Testing::CarAt;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using Testing::PlayedLevel;

constexpr const char* MovesOffer = "Add 3 moves to keep playing";
constexpr const char* TimeOffer = "Add 15 seconds to keep playing";
// This is 5.2 seconds into the game, when the light at (4, 6) shows red.
constexpr int StepsUntilRed = 260;

LevelData Limited(std::vector<LoseConditionConfig> limits, std::vector<CarLevelData> cars) {
  LevelData level = Testing::TwoJunctions(std::move(cars));
  level.LoseConditions = std::move(limits);
  return level;
}

// The first crashes into the second, which is free to go.
std::vector<CarLevelData> Blocked() { return {CarAt(4, 1, 0), CarAt(4, 9, 90)}; }

TEST(LevelSessionTest, TheLastMoveOpensAnOfferThatAddsMoves) {
  PlayedLevel game(Limited({{Moves, 1}}, Blocked()));

  game.Tap(1);
  // The only move is spent as soon as it is made, so no further tap is taken while the vehicle is
  // still driving.
  EXPECT_FALSE(game.Session.AcceptsTaps());
  game.StepUntil([&] { return game.Session.IsLossPending(); });
  // The loss is held back for half a second before the offer opens.
  EXPECT_EQ(game.StepUntil(GamePhase::ContinuePopup), 25);
  const float clock = game.State.SecondsElapsed;
  // Neither the tap nor the 500 steps may have an effect while the offer is open: the clock stands
  // still and no event is added.
  game.Tap(0);
  game.Step(500);
  EXPECT_EQ(game.State.SecondsElapsed, clock);
  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 1 succeeds +0", "left 1", MovesOffer));

  game.Session.AcceptContinue();
  // The second call finds no open offer and is ignored; otherwise the limit would be 1 + 3 + 3 = 7
  // instead of 4.
  game.Session.AcceptContinue();
  EXPECT_EQ(game.Session.GetLoseCondition<MovesLoseCondition>()->MaxMoves, 4);
  game.Move(0);
  EXPECT_THAT(game.TakeEvents(), Contains("won 25"));

  Base::OrderedMap<std::string> status{{"crashes", "stale"}};
  game.Session.AddGameplayStatusParameters(status);
  // A stale entry is overwritten where it stands, so "crashes" stays in front. The move limit is
  // reported as the level set it, 1, and not as the 4 reached by the continue. Limits that the
  // level lacks are empty texts.
  EXPECT_THAT(status, ElementsAre(Pair("crashes", "0"), Pair("moves_limit", "1"), Pair("moves_made", "2"),
                                  Pair("crashes_limit", ""), Pair("time_limit", ""), Pair("seconds_elapsed", "2"),
                                  Pair("cars_total", "2"), Pair("cars_exited", "2")));
}

TEST(LevelSessionTest, TheCrashAfterTheLimitLosesOnceItIsRewound) {
  PlayedLevel game(Limited({{Crashes, 1}}, Blocked()));
  const auto start = game.State.Cars;

  game.Move(0);
  // The first crash only reaches the limit of 1; the second goes past it.
  EXPECT_EQ(game.State.Phase, GamePhase::Moving);
  game.Move(0);

  EXPECT_EQ(game.TakeEvents().back(), "Add 1 crash to keep playing");
  // By the time the offer shows, the crash has been taken back and the vehicles are where they
  // began.
  EXPECT_EQ(game.State.Cars, start);
}

TEST(LevelSessionTest, AContinueAfterAHitRewindsAndTheNextHitLosesAgain) {
  LevelData level = Limited({}, {CarAt(4, 1, 0)});
  // Start and end are the same point, so the pedestrian stays in the vehicle's way.
  level.Pedestrians = {{{4, 0, 6}, {4, 0, 6}}};
  PlayedLevel game(level);
  game.Host.Thrown = Pose{{7, 1, 7}};

  for (int hits = 1; hits <= 2; ++hits) {
    game.Move(0);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 fails +0", "hit 0 0", "left 0", "Rewind to keep playing"));
    // While the offer is open the pedestrian still lies where the host threw it. Only the accepted
    // continue rewinds it.
    EXPECT_EQ(game.State.Pedestrians[0].PhysicsObject.Position, game.Host.Thrown->Position);

    game.Session.AcceptContinue();
    game.StepUntil(GamePhase::Moving);
    EXPECT_TRUE(game.State.Pedestrians[0].IsActive);
    EXPECT_TRUE(game.State.Cars[0].IsStanding());
    // The rewind restores the pedestrian but not the count, so a second hit makes it 2.
    EXPECT_EQ(game.State.PedestriansKilled, hits);
  }
}

TEST(LevelSessionTest, NothingIsReportedAfterTheWin) {
  PlayedLevel game(Limited({{Time, 2}, {Moves, 1}}, {CarAt(4, 1, 0)}));

  // The last vehicle leaves with the last move, and the win counts, not the spent limit. The steps
  // that follow run far past the 2 seconds without a late loss.
  game.Move(0);
  game.Step(500);

  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0", "left 0", "won 25"));
}

TEST(LevelSessionTest, AWinJustBeforeTheOfferIsGrantedByTheContinue) {
  PlayedLevel game(Limited({{Time, 1}}, {CarAt(4, 1, 0)}));
  // Half of the only second is gone, so time runs out during the move. The vehicle still leaves
  // before the delayed offer appears.
  game.Step(25);

  game.Move(0);
  EXPECT_THAT(game.TakeEvents(), ElementsAre("move 0 succeeds +0", "left 0", TimeOffer));
  game.Session.AcceptContinue();

  // No step is needed: accepting the offer reports the win at once.
  EXPECT_THAT(game.TakeEvents(), ElementsAre("won 25"));
}

TEST(LevelSessionTest, AContinueThatRedLightsHaveUsedUpIsOfferedAgain) {
  LevelData level = Limited({{Moves, 1}}, {CarAt(4, 1, 0), CarAt(1, 3, 90)});
  level.Lights = {{4, 6}};
  PlayedLevel game(level, {.LevelContinueConfig = {.ExtraMoves = 2}});
  game.Step(StepsUntilRed);
  // The move costs 1 and the red light 2 more, which makes 3 against a limit of 1.
  game.Move(0);
  game.TakeEvents();

  game.Session.AcceptContinue();
  // The continue raises the limit to 1 + 2 = 3, all of it already used, so the next offer follows
  // after the usual half second. The second continue raises it to 5 and leaves moves to make.
  game.Step(25);
  EXPECT_THAT(game.TakeEvents(), ElementsAre("Add 2 moves to keep playing"));
  game.Session.AcceptContinue();

  EXPECT_TRUE(game.Session.AcceptsTaps());
}

TEST(LevelSessionTest, TheLastVehicleLosesAtARedLightThatItCannotAfford) {
  // One move plus 2 for the red light makes 3. A limit of 2 therefore loses although the vehicle
  // was the last, and a limit of 3 just suffices.
  for (const auto& [limit, result] : {std::pair{2, MovesOffer}, {3, "won 25"}}) {
    LevelData level = Limited({{Moves, limit}}, {CarAt(4, 1, 0)});
    level.Lights = {{4, 6}};
    PlayedLevel game(level);
    game.Step(StepsUntilRed);

    game.Move(0);

    EXPECT_EQ(game.TakeEvents().back(), result);
  }
}

TEST(LevelSessionTest, NoWaitEndsInAPause) {
  // Pauses are counted: after two of them a single Resume leaves the game paused, with the frame
  // count unchanged. The second Resume must find the wait still going on, and it then ends within
  // 25 steps.
  const auto expectHeld = [](PlayedLevel& game, auto isWaiting) {
    game.StepUntil(isWaiting);
    const int frame = game.State.FrameCount;
    game.Session.Pause();
    game.Session.Pause();
    game.Session.Resume();
    game.Step(100);
    EXPECT_EQ(game.State.Phase, GamePhase::Paused);
    EXPECT_EQ(game.State.FrameCount, frame);
    game.Session.Resume();
    EXPECT_TRUE(isWaiting());
    EXPECT_LE(game.StepUntil(std::not_fn(isWaiting)), 25);
  };

  PlayedLevel crash(Limited({}, Blocked()));
  crash.Tap(0);
  expectHeld(crash, [&] { return crash.Session.IsShowingCrash(); });

  PlayedLevel loss(Limited({{Time, 1}}, Blocked()));
  expectHeld(loss, [&] { return loss.Session.IsLossPending(); });

  PlayedLevel combo(Limited({}, {CarAt(4, 1, 0), CarAt(4, 5, 0)}));
  combo.Tap(0);
  // The push slows time down, so a time scale below 1 marks this wait.
  expectHeld(combo, [&] { return combo.State.TimeScale < 1; });
}

TEST(LevelSessionTest, WheneverTimeRunsOutInAMoveThereIsOneOfferAndTheMoveIsUndone) {
  // The limit of 2 seconds is 100 steps, so the tap falls on each step before time runs out. The
  // first vehicle pushes the second into the third, and time can end at any point of that.
  for (int wait = 0; wait < 100; ++wait) {
    SCOPED_TRACE(wait);
    PlayedLevel game(Limited({{Time, 2}}, {CarAt(4, 1, 0), CarAt(4, 6, 0), CarAt(4, 9, 90)}));
    const auto start = game.State.Cars;
    game.Step(wait);
    game.Tap(0);
    game.StepUntil(GamePhase::ContinuePopup);

    game.Step(100);
    EXPECT_EQ(game.State.Phase, GamePhase::ContinuePopup);
    EXPECT_EQ(game.State.TimeScale, 0);
    game.Session.AcceptContinue();
    // The limit is now 17 seconds, so four more seconds must not bring a second offer.
    game.Step(200);

    EXPECT_THAT(game.TakeEvents(), Contains(TimeOffer).Times(1));
    EXPECT_EQ(game.State.Cars, start);
    // The crash stays counted although the move was undone.
    EXPECT_EQ(game.State.Crashes, 1);
  }
}

TEST(LevelSessionTest, AContinueBoughtInAPauseWaitsForTheResume) {
  PlayedLevel game(Limited({{Time, 1}}, Blocked()));
  game.StepUntil(GamePhase::ContinuePopup);

  game.Session.Pause();
  game.Session.AcceptContinue();
  // The purchase is accepted but must not end the pause. After the resume the limit is 1 + 15 = 16
  // seconds.
  EXPECT_EQ(game.State.Phase, GamePhase::Paused);
  game.Session.Resume();

  EXPECT_TRUE(game.Session.AcceptsTaps());
  EXPECT_EQ(game.Session.GetLoseCondition<TimeLoseCondition>()->MaxSeconds, 16);
}

TEST(LevelSessionTest, TheIdleHintComesOncePerIdlePeriodAndAtOnceInATutorial) {
  const RemoteConfigPayload config{.IdleHintEnabled = true, .IdleHintSecondsDelay = 2};
  LevelData level = Limited({}, Blocked());
  PlayedLevel game(level, config);
  // The delay of 2 seconds is 100 steps. Vehicle 1 is lit first because vehicle 0 would crash into
  // it.
  EXPECT_NEAR(game.StepUntil([&] { return game.State.IsHighlighted[1]; }), 100, 1);
  game.Move(1);
  EXPECT_NEAR(game.StepUntil([&] { return game.State.IsHighlighted[0]; }), 100, 1);

  // The level's comment decides this: with it the hint comes after about 5 steps instead of 100.
  level.Comment = "Combo Tutorial";
  PlayedLevel tutorial(level, config);
  EXPECT_NEAR(tutorial.StepUntil([&] { return tutorial.State.IsHighlighted[1]; }), 5, 1);

  // The default configuration has the hint off, and the tutorial comment does not override that.
  PlayedLevel switchedOff(level, {});
  switchedOff.Step(500);
  EXPECT_THAT(switchedOff.State.IsHighlighted, Each(false));
}

TEST(LevelSessionTest, AnObserverSeesTheCountersAsTheyWereBeforeTheEvent) {
  struct Observer : ILevelObserver {
    void OnMoveAccepted(int, bool, int) override { Note("move"); }
    void OnCrash(int, int) override { Note("crash"); }
    void OnRedLight(int, int) override { Note("red"); }
    void OnCountersChanged() override { Note("now"); }
    void Note(std::string_view event) {
      Lines.push_back(fmt::format("{} {} {}", event, State->MovesMade, State->Crashes));
    }

    const GameState* State = nullptr;
    std::vector<std::string> Lines;
  } observer;
  LevelData level = Limited({}, Blocked());
  level.Lights = {{4, 6}};
  const BoosterDatabase boosters;
  Testing::StillHost host;
  LevelSession session(level, {}, boosters, host, observer);
  // The observer is needed to construct the session, so its view of the state can only be set
  // afterwards, before the first step.
  observer.State = &session.State();

  for (int step = 0; step < StepsUntilRed + 50; ++step) {
    if (step == StepsUntilRed) session.OnClickCar(0);
    session.FixedUpdate();
  }

  // Each event shows the counters before its own cost, and the "now" behind it shows them after.
  // The red light adds 2 moves and 1 crash, the collision 1 more crash.
  EXPECT_THAT(observer.Lines, ElementsAre("move 0 0", "now 1 0", "red 1 0", "now 3 1", "crash 3 1", "now 3 2"));
}

}  // namespace
}  // namespace Traffic
