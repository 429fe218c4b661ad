/*
 * Plays levels from start to finish through the application's own interface: tests tap named
 * objects, let time run, then check popup texts, the player's stored values and the live game
 * state. StartPlaying enters a chosen level, and PlayUntil keeps tapping vehicles picked by
 * FindCar until a popup appears. A test that needs another configuration assigns it before Start,
 * since Launch passes on whatever the member holds then. A second Start in a test stands for
 * reopening the application, with the player's progress expected to carry over.
 */
#include "app/Crosstown.h"
#include "engine/graphics/Camera.h"
#include "game/board/Car.h"
#include "game/scene/GameplayEngine.h"
#include "tests/support/ShellTest.h"

namespace App {
namespace {

using namespace testing;
using namespace Testing;

/// The whole application, on the bundled configuration.
class PlayTest : public ShellTest {
 protected:
  /// Hand-made levels with something that a test needs.
  enum Level { Tutorial = 1, CrashLimit = 12, Everything = 30 };

  PlayTest() { configuration.reset(); }

  void Launch() override { App::Launch(configuration); }

  void StartPlaying(Level level, std::string_view morePlayerData = "") {
    // The extra data is pasted in right after the level number, so it must begin with a comma:
    // Everything with `, "Items": {"item_2": 2}` gives `{"CurrentLevel": 30, "Items": {"item_2":
    // 2}}`.
    Start(fmt::format(R"({{"CurrentLevel": {}{}}})", static_cast<int>(level), morePlayerData));
    Play();
  }

  static const Traffic::GameState& State() { return *Traffic::GameplayEngine::GameState(); }

  /// The first vehicle that would get through, or the first that would not.
  static int FindCar(bool getsThrough) {
    const auto& session = Traffic::GameplayEngine::Instance->Session();
    for (const auto& score : Traffic::HintIngameBooster::ScoreCars(session.State(), session.GetBoard())) {
      // A score of exactly 0 counts as not getting through. The scores come from the present
      // state, so a vehicle found here may no longer fit after the next move.
      if ((score.Score > 0) == getsThrough) return score.Car;
    }
    throw std::logic_error("There is no such vehicle.");
  }

  void TapCar(int car) {
    Tap(Engine::Camera::Main()->View().WorldToScreen(Find(fmt::format("Car {}", car))->Position()));
  }

  /// Taps vehicles until the popup shows.
  void PlayUntil(std::string_view popup, bool carefully) {
    // The popup is looked for before each tap, so no vehicle is tapped once it shows. Forty moves
    // of 4 seconds bound the wait at 160 seconds.
    for (int move = 0; move < 40 && !Find(popup); ++move) {
      TapCar(FindCar(carefully));
      RunFor(4s);
    }
    // A failed assertion leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(Find(popup));
  }
};

TEST_F(PlayTest, ANewcomerWinsAndFindsItAllThereTheNextDay) {
  Start();
  Play();
  EXPECT_TRUE(Find("MovementTutorial"));
  PlayUntil("WonPopup", /*carefully=*/true);
  EXPECT_EQ(TextOf("WonPopup/Message"), "You won 25 coins and 1 star!");
  Tap("WonPopup/Accept");
  ASSERT_TRUE(ReachesHome());
  EXPECT_FALSE(Find("Gameplay"));

  host.MoveClock(24h);
  Start();

  EXPECT_EQ(TextOf("Play"), "Level 2");
  // The 25 coins won come on top of the 1000 that a newcomer starts with.
  EXPECT_EQ(Player().Coins(), 1025);
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

TEST_F(PlayTest, ABoughtContinueLetsTheLevelBeWon) {
  StartPlaying(CrashLimit);
  PlayUntil("ContinuePopup", /*carefully=*/false);
  EXPECT_EQ(TextOf("ContinuePopup/Message"), "Add 2 crashes to keep playing");

  Tap("ContinuePopup/Accept");
  // No coins are given in the player data, so the continue took 100 from the starting 1000.
  EXPECT_EQ(Player().Coins(), 900);
  PlayUntil("WonPopup", /*carefully=*/true);

  EXPECT_EQ(Player().CurrentLevel(), CrashLimit + 1);
  EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(PlayTest, ALossCostsALifeThatComesBackWhileTheGameIsClosed) {
  StartPlaying(CrashLimit);
  PlayUntil("ContinuePopup", /*carefully=*/false);
  Tap("ContinuePopup/Close");
  RunFor(0.5s);
  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());

  Start();
  RunFor(2s);
  EXPECT_EQ(Player().Lives(), 4);
  host.MoveClock(15min);
  Start();
  RunFor(2s);
  EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(PlayTest, AQuitLevelStandsStillAndIsLostOnlyOnce) {
  StartPlaying(Everything);
  Tap("GameplayView/Quit");
  const float secondsAtTheQuestion = State().SecondsElapsed;
  RunFor(1s);
  Tap("QuitPopup/Accept");

  // Longer than the level's time limit.
  RunFor(4min);
  // Exact equality is intended: not one frame may add time after the question opened.
  EXPECT_EQ(State().SecondsElapsed, secondsAtTheQuestion);
  Tap("LostPopup/Close");

  ASSERT_TRUE(ReachesHome());
  EXPECT_EQ(Player().Lives(), 4);
}

TEST_F(PlayTest, EachBoosterActsAndLeavesTheStock) {
  StartPlaying(Everything, R"(, "Items": {"item_1": 1, "item_2": 1, "item_3": 1, "item_4": 1})");
  const auto choose = [this](std::string_view button) {
    Tap(button);
    RunFor(0.3s);
  };
  const auto useAnywhere = [&](std::string_view button) {
    choose(button);
    Tap("ClickAnywhere");
    RunFor(1.5s);
  };

  // Rules out earlier highlights, so that the ones found below must come from the first booster.
  EXPECT_THAT(State().IsHighlighted, Not(Contains(true)));
  useAnywhere("Item1");
  EXPECT_THAT(State().IsHighlighted, Contains(true));
  useAnywhere("Item2");
  EXPECT_TRUE(State().FreezeTime.IsActive());
  useAnywhere("Item3");
  EXPECT_TRUE(State().FreezeObstacles.IsActive());
  EXPECT_FALSE(CanPress("Item2") || CanPress("Item3"));

  const int stuck = FindCar(/*getsThrough=*/false);
  choose("Item4");
  TapCar(stuck);
  RunFor(4s);
  EXPECT_TRUE(State().Cars[stuck].ReachedDestination);

  // The vehicle that the fourth booster sent off reached its destination without counting as a
  // move.
  EXPECT_EQ(State().MovesMade, 0);
  for (const char* item : {"item_1", "item_2", "item_3", "item_4"}) EXPECT_EQ(Player().GetItemById(item), 0) << item;
}

TEST_F(PlayTest, ABoosterWhoseUseIsOnItsWayTakesNoSecondItem) {
  // With two of each in stock, a refused second use can't be put down to an empty stock.
  StartPlaying(Everything, R"(, "Items": {"item_2": 2, "item_3": 2})");
  for (const auto& [button, item] : {std::pair{"Item3", "item_3"}, std::pair{"Item2", "item_2"}}) {
    SCOPED_TRACE(item);
    Tap(button);
    RunFor(0.3s);
    Tap("ClickAnywhere");
    // Before its effect starts, the button can't be pressed, and the game itself refuses a second use.
    EXPECT_FALSE(CanPress(button));
    // Goes past the disabled button straight to the game. The refusal must be there at once,
    // because the result is read without running any frames.
    Engine::Task<Metagame::ItemResponse> again = Traffic::GameplayEngine::Instance->OnItemClicked(item);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result().Used);
    EXPECT_FALSE(Find("BoosterDetails"));
    RunFor(1.5s);
    EXPECT_EQ(Player().GetItemById(item), 1);
  }
  EXPECT_TRUE(State().FreezeObstacles.IsActive());
  EXPECT_TRUE(State().FreezeTime.IsActive());
}

TEST_F(PlayTest, AnItemBoughtForAnEmptyStockSurvivesQuittingWithItChosen) {
  StartPlaying(Tutorial, R"(, "Items": {"item_4": 0})");
  Tap("Item4");
  RunFor(0.5s);
  // Accepting buys the item, and the next tap on the button then opens its details.
  Tap("GenericPopup/Accept");
  Tap("Item4");
  RunFor(0.5s);
  ASSERT_TRUE(Find("BoosterDetails"));

  Tap("GameplayView/Quit");
  RunFor(0.5s);
  Tap("QuitPopup/Accept");
  RunFor(0.5s);
  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());
  Play();
  Tap("Item4");

  EXPECT_TRUE(Find("BoosterDetails"));
  // One was bought and chosen but not used, so quitting must leave it in stock.
  EXPECT_EQ(Player().GetItemById("item_4"), 1);
  EXPECT_EQ(Player().Coins(), 800);
}

TEST_F(PlayTest, AWrongTypeInTheGameplaySectionRefusesTheWholeDocument) {
  // The build requirement is valid and would by itself bring up the update popup. That no popup
  // appears shows that the whole document was dropped, not just its gameplay section.
  configuration = R"({"Player": {"MinBuild": 999999}, "Gameplay": {"levels": [{"width": []}]}})";

  Start();
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("levels[0].width")));
  EXPECT_FALSE(Find("GenericPopup"));
  Play();

  EXPECT_TRUE(Find("MovementTutorial")) << "the bundled levels are played";
}

TEST_F(PlayTest, ALevelThatCannotBePlayedCostsNoLife) {
  // The types are right, so the document is accepted; the level fails only when played, as 3 by 3
  // needs 9 terrain cells and none are given.
  configuration = R"({"Gameplay": {"levels": [{"width": 3, "depth": 3}]}})";
  Start();

  Tap("Play");
  RunFor(1s);
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("its terrain has 0 of 9 cells")));
  Tap("GenericPopup/Accept");

  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(PlayTest, AForcedUpdateLeadsToTheStoreAndNowhereElse) {
  configuration = R"({"Player": {"MinBuild": 999999}})";
  Start();

  Tap("GenericPopup/Accept");
  // The popup must still block the way after its button was pressed, so this tap may not open a
  // level.
  Tap("Play");
  RunFor(1s);

  EXPECT_THAT(host.OpenedUrls, Contains(settings.Get("GooglePlayLink")));
  EXPECT_EQ(TextOf("GenericPopup/Title"), "New Version!");
  EXPECT_FALSE(Find("Gameplay"));
}

}  // namespace
}  // namespace App
