/*
 * Follows a level from its start to home through each way it can end: won, lost, continued,
 * retried, quit or failed. The tests play the part of the game by reporting wins and losses to the
 * shell, then tap through the popups that follow. They check the result handed back to the game,
 * the lives and coins, and how often levels were started and unloaded. A level must be settled
 * once, whichever reports and taps come together.
 */
#include <climits>

#include "tests/support/ShellTest.h"

namespace Metagame {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

class LevelFlowTest : public ShellTest {
 protected:
  // The task stays open until the player has decided: true means that the level goes on, false
  // that it is lost. The frames let the popup come up before the caller taps it. Without a price
  // no continue is offered.
  Task<bool> Lose(std::optional<int> price = 90) {
    auto continues = Game().Shell->OnLevelLost("Add 5 moves to keep playing", price, {});
    RunFrames();
    return continues;
  }
};

TEST_F(LevelFlowTest, AWinIsSavedBeforeItsPopupAndLeadsHome) {
  Start(R"({"CurrentLevel": 7})");
  console.TakeLines();
  Play();
  Game().Shell->OnGameplayAnalyticsEventTriggered("TrafficCarMoved", {{"car", "3"}}, true);
  Game().Shell->OnLevelWon(30, {{"moves", "4"}, {"player_coins", "0"}}).Forget();
  RunFrames();

  EXPECT_THAT(Game().StartedLevels, ElementsAre(7));
  EXPECT_EQ(TextOf("WonPopup/Title"), "Level 7");
  EXPECT_EQ(TextOf("WonPopup/Message"), "You won 30 coins and 1 star!");
  // Read while the popup is still open, so the reward is kept even if the game is closed there:
  // 1000 + 30 coins, one star and the next level.
  EXPECT_EQ(StoredSettings::Current().GetText("MetagamePlayerCache"),
            R"({"Lives":5,"LivesTimer":0,"Coins":1030,"Stars":1,"Items":{"item_1":3,"item_2":2},"CurrentLevel":8})");

  Tap("WonPopup/Accept");
  ASSERT_TRUE(ReachesHome());
  EXPECT_EQ(TextOf("Play"), "Level 8");
  EXPECT_EQ(Game().Unloads, 1);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(StartsWith("LevelStarted: {level_id: 7, player_lives"), "TrafficCarMoved:onetime: {car: 3}",
                          StartsWith("LevelWon: {level_id: 7, rewards: 30, moves: 4, player_coins: 1000, player_lives"),
                          StartsWith("PopupShow: {popup_name: WonPopup, "),
                          StartsWith("PopupResult: {popup_name: WonPopup, result: True, ")));
}

TEST_F(LevelFlowTest, AnEventThatRepeatsAKeyIsNotSentButTheWinCounts) {
  Start();
  Play();
  // Unlike player_coins, level_id does not give way to the event's own value: the repeated key
  // drops the whole event.
  Game().Shell->OnLevelWon(30, {{"level_id", "4"}}).Forget();

  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("with the key level_id to LevelWon analytics")));
  EXPECT_THAT(TakeEvents(), Not(Contains(StartsWith("LevelWon"))));
  EXPECT_EQ(Player().CurrentLevel(), 2);
}

TEST_F(LevelFlowTest, AContinueIsBoughtWhileTheCoinsLast) {
  Start(R"({"Coins": 90})");
  Play();
  const auto first = Lose();
  EXPECT_EQ(TextOf("ContinuePopup/Message"), "Add 5 moves to keep playing");
  EXPECT_EQ(TextOf("ContinuePopup/Accept"), "90 G");
  Tap("ContinuePopup/Accept");
  EXPECT_TRUE(first.Result());
  // The price equals the coins, 90 - 90 = 0, which is still enough. A continue costs no life.
  EXPECT_EQ(Player().Coins(), 0);
  EXPECT_EQ(Player().Lives(), 5);

  const auto second = Lose();
  Tap("ContinuePopup/Accept");
  // With no coins left the tap decides nothing. Only closing the popup settles the loss and takes
  // the life.
  EXPECT_FALSE(second.IsCompleted());
  Tap("ContinuePopup/Close");
  EXPECT_FALSE(second.Result());
  EXPECT_EQ(TextOf("LostPopup/Title"), "Level 1");
  EXPECT_EQ(Player().Lives(), 4);

  Tap("LostPopup/Close");
  EXPECT_TRUE(ReachesHome());
}

TEST_F(LevelFlowTest, TryingAgainStartsTheSameLevelWhileALifeIsLeft) {
  Start(R"({"Lives": 2, "CurrentLevel": 6})");
  Play();
  Lose().Forget();
  Tap("ContinuePopup/Close");
  Tap("LostPopup/Accept");
  ASSERT_TRUE(RunUntil([] { return Find("ItemBar"); }));
  RunFor(0.3s);
  EXPECT_THAT(Game().StartedLevels, ElementsAre(6, 6));
  // The retry unloads the lost level before it starts the same one again.
  EXPECT_EQ(Game().Unloads, 1);
  EXPECT_EQ(Player().Lives(), 1);

  Lose().Forget();
  Tap("ContinuePopup/Close");
  // The second loss took the last life, so the button is disabled and the tap on it must start
  // nothing.
  EXPECT_FALSE(CanPress("LostPopup/Accept"));
  Tap("LostPopup/Accept");
  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());
  EXPECT_THAT(Game().StartedLevels, SizeIs(2));
}

TEST_F(LevelFlowTest, AContinueAtANegativePriceGivesNoCoins) {
  // Subtracting a negative price would add coins, and INT_MIN has no positive counterpart in an
  // int. Both are refused and end the continue with false.
  for (const int price : {-500, INT_MIN}) {
    SCOPED_TRACE(price);
    Start();
    Play();
    const auto continues = Lose(price);
    Tap("ContinuePopup/Accept");
    EXPECT_FALSE(continues.Result());
    EXPECT_EQ(Player().Coins(), 1000);
  }
}

TEST_F(LevelFlowTest, ALossWithoutAContinueGoesStraightToTheLostPopup) {
  Start();
  Play();
  const auto continues = Lose(std::nullopt);
  EXPECT_FALSE(Find("ContinuePopup"));
  EXPECT_TRUE(continues.IsCompleted() && !continues.Result());
  EXPECT_EQ(TextOf("LostPopup/Title"), "Level 1");
  EXPECT_EQ(Player().Lives(), 4);
  Tap("LostPopup/Close");
  EXPECT_TRUE(ReachesHome());
}

TEST_F(LevelFlowTest, StayingResumesTheGame) {
  Start();
  Play();
  Tap("Gear");
  // The question can be reached through the settings as well as by the quit button. Staying also
  // closes the settings.
  Tap("Settings/Leave");
  EXPECT_TRUE(Game().Level->IsPaused());

  Tap("QuitPopup/Cancel");
  EXPECT_FALSE(Game().Level->IsPaused());
  EXPECT_FALSE(Find("Settings/Overlay"));
  EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(LevelFlowTest, AConfirmedQuitStaysPausedAndEndsTheLevelOnce) {
  Start(R"({"Lives": 2})");
  Play();
  Tap("GameplayView/Quit");
  Tap("QuitPopup/Accept");
  EXPECT_TRUE(Game().Level->IsPaused());

  // The game may still report a loss or a win after the quit. Both are ignored: one life is gone,
  // 2 - 1 = 1, and the level does not rise.
  EXPECT_FALSE(Lose().Result());
  Game().Shell->OnLevelWon(30, {}).Forget();
  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());
  EXPECT_EQ(Player().Lives(), 1);
  EXPECT_EQ(Player().CurrentLevel(), 1);
  EXPECT_EQ(Game().Unloads, 1);
}

TEST_F(LevelFlowTest, ALossBehindTheQuitQuestionTakesTheQuestionAwayAndIsToldInItsPlace) {
  Start();
  Play();
  Tap("GameplayView/Quit");

  // The loss replaces the open question, so that two popups can't both end the level and take a
  // life each.
  const auto continues = Lose();
  EXPECT_FALSE(Find("QuitPopup"));
  Tap("ContinuePopup/Close");
  EXPECT_FALSE(continues.Result());
  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());
  EXPECT_EQ(Player().Lives(), 4);
  EXPECT_EQ(Game().Unloads, 1);
}

TEST_F(LevelFlowTest, TheLastLifeDisablesTheButtonsThatNeedOne) {
  Start(R"({"Lives": 1})");
  Play();
  Lose().Forget();
  Tap("ContinuePopup/Close");
  EXPECT_FALSE(CanPress("LostPopup/Accept"));

  Tap("LostPopup/Close");
  ASSERT_TRUE(ReachesHome());
  // At home the button takes the tap but starts no level, and its label turns red.
  Tap("Play");
  EXPECT_THAT(Game().StartedLevels, SizeIs(1));
  EXPECT_EQ(Find("Play")->GetInChildren<Text>()->Style.Fill, Red);
}

TEST_F(LevelFlowTest, ALevelThatFailsToStartOrToUnloadLeadsHome) {
  Start();
  Game().FailsToStart = true;
  Tap("Play");
  ASSERT_TRUE(ReachesHome());
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("the board is broken")));
  Tap("GenericPopup/Accept");

  Game().FailsToStart = false;
  Game().FailsToUnload = true;
  Play();
  Game().Shell->OnLevelWon(30, {}).Forget();
  RunFrames();
  Tap("WonPopup/Accept");
  EXPECT_TRUE(ReachesHome());
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("the scene is stuck")));
  // Neither failure costs a life, and a level that can't be unloaded does not keep the player from
  // home.
  EXPECT_EQ(Player().Lives(), 5);
}

}  // namespace

}  // namespace Metagame
