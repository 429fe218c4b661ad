/*
 * Plays whole levels through taps and simulated time, and checks what the scene shows and what the
 * shell is told. A configuration goes in through Inject, or through config and Play, and the shell
 * records the calls it receives. TakeCalls empties that record, so an expectation covers just what
 * happened since the last one. After Start the record still gets "loaded", while after Play that
 * call no longer shows up. Offers and pauses are tasks that a test completes itself to decide how
 * the game goes on.
 */
#include <nlohmann/json.hpp>

#include "base/JsonValue.h"
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;
using Engine::CompletionSource;

using GameplayEngineTest = GameplayTest;

TEST_F(GameplayEngineTest, AnEmptyOrUnreadableSectionPlaysTheBundledLevels) {
  for (const char* section : {"{}", " {\n} ", R"({"levels": 3})"}) {
    SCOPED_TRACE(section);
    RemoteConfig::ResetState();
    Inject(section);
    game = Start(31).Result();
    EXPECT_EQ(Engine::World::Current().ActiveScene().Name, "Gameplay");
    EXPECT_EQ(TextOf("Hud/Title"), "Level 31");
    // Start completes before the shell hears "loaded", which follows within 0.12 seconds of
    // running.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFor(0.12s);
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded"));

    Unload();
    EXPECT_FALSE(game);
    EXPECT_EQ(GameplayEngine::GameState(), nullptr);
  }
  // Three runs leave one error: the two empty sections give way silently, and just the one whose
  // levels is a number is reported.
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("bundled")));
}

TEST_F(GameplayEngineTest, AStartThatFailsLeavesNothingLoadedAndNothingToUnload) {
  config.Levels = {Blocked()};
  // One terrain cell too few makes level 1 invalid, while 0 and 2 lie outside a list of one level,
  // so the three starts fail for two different reasons.
  config.Levels[0].Terrain.pop_back();
  Inject(Base::ToJsonText(config));

  for (const int number : {0, 1, 2}) {
    EXPECT_THAT([&] { Start(number).Result(); }, ThrowsMessage<LevelError>(HasSubstr(fmt::format("Level {}", number))));
    EXPECT_EQ(Find("Gameplay"), nullptr);
  }
  Unload();
  RunFor(1s);
  EXPECT_NE(Find("GameSetup"), nullptr);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameplayEngineTest, ATestLevelReplacesTheConfigurations) {
  LevelData testLevel = Queue();
  testLevel.LevelName = "Workbench";
  RegisterGameplayAssets(testLevel);
  Play(Blocked());
  EXPECT_EQ(TextOf("Hud/Title"), "Workbench");
}

TEST_F(GameplayEngineTest, TheShellHearsEachMoveAndOneWin) {
  config.IdleHintEnabled = true;
  LevelData level = Queue();
  level.LoseConditions = {{LoseConditionType::Moves, 5}};
  Play(level);
  RunFor(0.5s);

  Move(0);
  // The report describes the state before the move is counted, hence moves_made=0 and
  // cars_exited=0. Limits without a matching lose condition stay blank.
  EXPECT_EQ(shell->Parameters,
            "car_id=0 is_highlighted=True will_succeed=True combo_size=1 moves_limit=5 moves_made=0 crashes_limit= "
            "crashes=0 time_limit= seconds_elapsed=1 cars_total=3 cars_exited=0");
  EXPECT_EQ(Find("Car 0"), nullptr);

  // Vehicle 2 takes vehicle 1 along, so two moves empty a level of three vehicles.
  Move(2);
  RunFor(5s);
  EXPECT_THAT(TakeCalls(), ElementsAre("TrafficCarMoved", "TrafficCarMoved", "won 31"));
  EXPECT_THAT(shell->Parameters, AllOf(StartsWith("moves_limit=5 moves_made=2"), EndsWith("cars_exited=3")));
  EXPECT_THAT(Find("Gameplay/Effects")->Children(), IsEmpty());
}

TEST_F(GameplayEngineTest, ATapPicksByTheWholeDrawing) {
  LevelData level = TwoJunctions({CarAt(4, 6, 0)});
  level.Cars[0].CarType = CarType::Bus;
  Play(level);

  // The misses lie beside the bus at x 4.6 and beyond its ends at z 3.4 and 6.6. The hit below, at
  // (4.45, 3.55), is near a rear corner and more than two cells from the bus's position at z 6, so
  // picking can't go by that position alone.
  for (const Base::Vector3 beside : {Base::Vector3(4.6f, 0, 5), {4, 0, 3.4f}, {4, 0, 6.6f}}) Tap(OnScreen(beside));
  EXPECT_EQ(State().MovesMade, 0);
  Tap(OnScreen({4.45f, 0, 3.55f}));
  EXPECT_EQ(State().MovesMade, 1);
}

TEST_F(GameplayEngineTest, ACrashIsShownAndRewoundAndTheOfferDecidesWhatFollows) {
  LevelData level = Blocked();
  level.LoseConditions = {{LoseConditionType::Crashes, 0}};
  Play(level);
  const auto animationOf = [](int car) {
    return Board().Cars[car]->Object().GetInChildren<Engine::Animator>()->CurrentState();
  };

  TapCar(0);
  // Stopping at the crash itself lets both animations be seen before the rewind. The shell is told
  // crashes=0 although the state already counts 1.
  ASSERT_TRUE(RunUntil([] { return State().Crashes == 1; }));
  EXPECT_THAT(shell->Parameters, AllOf(StartsWith("active_id=0 passive_id=1"), HasSubstr(" crashes=0")));
  EXPECT_EQ(animationOf(0), "ActiveCrash");
  EXPECT_EQ(animationOf(1), "PassiveBackCrash");
  RunFor(2s);
  EXPECT_THAT(TakeCalls(), ElementsAre("TrafficCarMoved", "TrafficCarsCollided", "Add 1 crash to keep playing for 70"));
  EXPECT_EQ(Board().Cars[0]->Object().Position(), Base::Vector3(4, 0, 1));
  EXPECT_EQ(TextOf("Crashes"), "crashes left: 0");

  shell->Offer.TrySetResult(true);
  // Accepting raises the allowance at once, without any time passing. The next crash uses it up,
  // so a second offer is made.
  EXPECT_EQ(TextOf("Crashes"), "crashes left: 1");
  Move(0);
  EXPECT_THAT(TakeCalls(), SizeIs(3));

  shell->Offer.TrySetResult(false);
  Move(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameplayEngineTest, APedestrianIsThrownAndAContinueBringsThemAndTheVehicleBack) {
  LevelData level = Queue();
  level.Pedestrians = {{.From = {4, 0, 7}, .To = {5, 0, 7}}};
  Play(level);
  const Engine::SceneObject& pedestrian = Board().Pedestrians[0]->Object();

  Move(1);
  EXPECT_THAT(TakeCalls(), ElementsAre(_, "TrafficCarCollidedWithPedestrian", "Rewind to keep playing for 70"));
  EXPECT_GT(pedestrian.Position().z, 8);
  EXPECT_EQ(Find("Car 1"), nullptr);

  shell->Offer.TrySetResult(true);
  RunFor(1s);
  EXPECT_EQ(pedestrian.Position(), Base::Vector3(4, 0, 7));
  ASSERT_NE(Find("Car 1"), nullptr);
  EXPECT_EQ(Find("Car 1")->Position(), Base::Vector3(4, 0, 5));
}

TEST_F(GameplayEngineTest, APauseHoldsUntilItIsResumedWithTrue) {
  Play(Blocked());
  // True has to come first: the answer false leaves the game paused, so no later round could run.
  for (const bool resumes : {true, false}) {
    const CompletionSource<bool> resume;
    game->OnPauseRequested(resume.GetTask());
    const int frame = State().FrameCount;
    // The tap made during the pause is dropped and not kept for later, as no call comes even after
    // the game resumes.
    Move(1);
    EXPECT_EQ(State().FrameCount, frame);

    resume.TrySetResult(resumes);
    RunFor(1s);
    EXPECT_EQ(State().FrameCount > frame, resumes);
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameplayEngineTest, AContinueIsNeverSoldForLessThanTheBundledPriceNorForNothing) {
  LevelData level = Blocked();
  level.LoseConditions = {{LoseConditionType::Time, 1}};
  config.Levels = {level};
  // The bundled configuration sells a continue for 100 coins.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"extraSeconds": 15, "price": 40})", "Add 15 seconds to keep playing for 40"},
      {R"({"extraSeconds": 15, "price": -1})", "Add 15 seconds to keep playing for 100"},
      {R"({"extraSeconds": 15, "price": 2147483648})", "Add 15 seconds to keep playing for 100"},
      {R"({"extraSeconds": 15, "price": 3.5})", "Add 15 seconds to keep playing for 100"},
      {R"({"extraSeconds": 15, "price": null})", "Add 15 seconds to keep playing for 100"},
      {R"({"extraSeconds": 15, "price": true})", "Add 15 seconds to keep playing for 100"},
      {R"({"extraSeconds": 0, "price": 40})", "lost without a continue"},
      {R"({"extraSeconds": -3, "price": 40})", "lost without a continue"},
      {R"({"extraMoves": 5, "price": 40})", "lost without a continue"},
  };
  // A price of 40 is valid and stands although the bundled one is 100. Negative, fractional, null
  // and boolean prices give way to 100, and so does 2147483648, one more than a signed 32-bit
  // integer holds. An offer without positive extra seconds can't lift a time limit, so the level
  // is lost directly.
  for (const auto& [offer, call] : cases) {
    SCOPED_TRACE(offer);
    auto section = nlohmann::ordered_json::parse(Base::ToJsonText(config));
    section["levelContinueConfig"] = nlohmann::ordered_json::parse(offer);
    Inject(section.dump());
    game = Start(1).Result();
    RunFor(2s);
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded", call));
    Unload();
  }
}

TEST_F(GameplayEngineTest, ASectionThatTheShellCheckedIsPlayedAsTheCheckReadItAndTellsItsRefusalsThen) {
  LevelData level = Blocked();
  level.LoseConditions = {{LoseConditionType::Time, 1}};
  config.Levels = {level};
  auto section = nlohmann::ordered_json::parse(Base::ToJsonText(config));
  section["levelContinueConfig"] = {{"extraSeconds", 15}, {"price", -1}};
  // The check stays quiet about the negative price, and the warning comes when its result is
  // injected. Levels of the wrong type make the check throw instead.
  const std::any checked = Factory::CheckGameplayConfig(Base::JsonValue(section));
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
  EXPECT_THAT(
      [] { std::ignore = Factory::CheckGameplayConfig(Base::FromJsonText<Base::JsonValue>(R"({"levels": 3})")); },
      ThrowsMessage<Base::JsonError>(HasSubstr("at $.levels")));

  // Were the text read again, it would give way to the bundled levels.
  factory.InjectDependencies(Configuration(R"({"levels": 3})", checked), shell);
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("at $.levelContinueConfig.price")));
  game = Start(1).Result();
  RunFor(2s);
  EXPECT_THAT(TakeCalls(), ElementsAre("loaded", "Add 15 seconds to keep playing for 100"));
  Unload();

  // An empty section gives way to the bundled levels, also as a text that holds it.
  factory.InjectDependencies(Configuration("{}", Factory::CheckGameplayConfig(Base::JsonValue("{ }"))), shell);
  game = Start(31).Result();
  EXPECT_EQ(TextOf("Hud/Title"), "Level 31");
  EXPECT_THAT(console.TakeAll(), Not(Contains(HasSubstr("refused"))));
}

TEST_F(GameplayEngineTest, AnswersThatComeAfterTheUnloadReachNothing) {
  LevelData level = Blocked();
  level.LoseConditions = {{LoseConditionType::Time, 1}};
  Play(level);
  RunFor(2s);
  ASSERT_THAT(TakeCalls(), ElementsAre("Add 15 seconds to keep playing for 70"));
  const CompletionSource<bool> resume;
  game->OnPauseRequested(resume.GetTask());

  Unload();
  shell->Offer.TrySetResult(true);
  resume.TrySetResult(true);
  // A second level is started so that late answers would have a game to reach. It is unloaded
  // before any time passes, so its own "loaded" stays out of the calls too.
  Start(1).Result();
  Unload();
  RunFor(5s);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameplayEngineTest, TheComboTutorialTakesOnlyTheHintedVehicleForFiveSeconds) {
  config.IdleHintEnabled = true;
  LevelData level = Queue();
  level.Comment = "Combo Tutorial";

  // A refused tap leaves the tutorial up and an accepted one removes it. Vehicle 2 is refused at
  // first but accepted after five seconds, while vehicle 0 needs no wait.
  for (const auto& [wait, car, isTaken] : {std::tuple(0s, 2, false), {0s, 0, true}, {5s, 2, true}}) {
    SCOPED_TRACE(fmt::format("vehicle {} after {} s", car, wait.count()));
    Play(level);
    EXPECT_NE(Find("ComboTutorial/Hand"), nullptr);
    RunFor(wait);
    TapCar(car);
    EXPECT_EQ(TakeCalls().size(), isTaken ? 1 : 0);
    EXPECT_EQ(Find("ComboTutorial") == nullptr, isTaken);
    Unload();
  }
}

TEST_F(GameplayEngineTest, TheMovementTutorialEndsWithAnyTap) {
  LevelData level = Blocked();
  level.Comment = "Basic movement";
  Play(level);
  EXPECT_NE(Find("MovementTutorial"), nullptr);
  EXPECT_EQ(Find("ComboTutorial"), nullptr);
  TapCar(0);
  EXPECT_EQ(Find("MovementTutorial"), nullptr);
}

}  // namespace
}  // namespace Traffic
