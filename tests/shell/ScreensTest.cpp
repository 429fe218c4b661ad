/*
 * Drives the pager, the popups and the shop by taps, then reads back positions, texts, player
 * state, events and console lines. Each test begins with Start, and what it puts in
 * `configuration` has to be there before that call. The three aliases name one fixture, so the
 * tests share its helpers yet are listed as separate suites. Calls on App::Popups() show or hide a
 * popup directly, while taps answer it through its buttons and run the frames that deliver the
 * answer.
 */
#include "shell/popups/Popups.h"
#include "shell/shop/ShopScreenView.h"
#include "tests/support/ShellTest.h"

namespace UI {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

using PagerTest = ShellTest;
using PopupTest = ShellTest;
using ShopTest = ShellTest;

float CenterOf(std::string_view name) {
  return App::Views().Object().Find(name)->Require<RectTransform>().ScreenPoint(Anchor::Center).x;
}

TEST_F(PagerTest, EachTabBringsItsPageAndTheHighlight) {
  Start();
  Weak<ScreenView> previous = Find("HomePage")->GetInChildren<ScreenView>();
  // Home is open at the start, so it comes last: each step then leaves one page for another, and
  // the loop also covers the way back.
  for (const std::string tab : {"Town", "Shop", "Garage", "Guide", "Home"}) {
    SCOPED_TRACE(tab);
    EXPECT_TRUE(previous->Focused);
    GoTo(tab);
    EXPECT_FALSE(previous->Focused);
    EXPECT_NEAR(CenterOf(tab + "Page"), 562.5f, 0.01f);
    EXPECT_NEAR(CenterOf("ui/nav_highlight"), CenterOf(tab), 3);
    previous = Find(tab + "Page")->GetInChildren<ScreenView>();
  }
}

TEST_F(PagerTest, ATapWhileTheHighlightMovesIsIgnored) {
  Start();
  // A tap runs two frames, 40 ms of simulated time, so Town is asked for while the highlight is
  // still on its way to Shop. The page that stays shows that the second request is dropped, not
  // queued.
  Tap("NavBar/Shop");
  GoTo("Town");
  EXPECT_NEAR(CenterOf("ShopPage"), 562.5f, 0.01f);
}

TEST_F(PopupTest, ASecondPopupIsRefusedAndTheFirstStays) {
  Start();
  const auto first = Ask("Title", "Message");
  // The refusal is an answer in itself: the result is false at once, with no frame run in between.
  EXPECT_FALSE(App::Popups().ShowPopup<WonPopup>().Result());
  App::Popups().DismissPopup<QuitPopup>();

  EXPECT_THAT(console.TakeErrors(),
              ElementsAre("Already showing a popup GenericPopup when trying to present WonPopup",
                          "Trying to dismiss a popup QuitPopup when GenericPopup is currently presented."));
  EXPECT_FALSE(first.IsCompleted());
  App::Popups().DismissCurrentPopup();
  EXPECT_FALSE(first.Result());
}

TEST_F(PopupTest, AMessageWaitsItsTurnAndIsToldAgainFirstWhenHiddenUnanswered) {
  Start();
  const auto question = Ask("Question", "Stay?");
  const auto first = Tell("First", "One");
  const auto second = Tell("Second", "Two");
  RunFrames();
  EXPECT_EQ(TextOf("GenericPopup/Title"), "Question");
  Tap("GenericPopup/Accept");
  EXPECT_TRUE(question.Result());
  EXPECT_EQ(TextOf("GenericPopup/Title"), "First");

  // Whoever hides a message shows what it hid it for, and the message comes back before the one behind it.
  App::Popups().DismissCurrentPopup();
  // This has to follow in the same frame. Once First is back on the screen, the call would be
  // refused like the second popup in the test above.
  const auto urgent = App::Popups().ShowPopup<WonPopup>();
  EXPECT_FALSE(first.IsCompleted());
  Tap("WonPopup/Accept");
  EXPECT_TRUE(urgent.Result());
  EXPECT_EQ(TextOf("GenericPopup/Title"), "First");
  Tap("GenericPopup/Accept");
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(TextOf("GenericPopup/Title"), "Second");
  Tap("GenericPopup/Accept");
  EXPECT_TRUE(second.Result());
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

TEST_F(PopupTest, AMessageStillInLineWhenTheGameEndsEndsWithIt) {
  Start();
  const auto question = Ask("Question", "Stay?");
  const auto waiting = Tell("Waiting", "Behind the question");
  RunFrames();
  application->Quit();
  EXPECT_TRUE(question.IsCompleted());
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_THROW(waiting.Result(), Engine::OperationCanceled);
}

TEST_F(PopupTest, WithoutAutomaticDismissalOnlyTheFirstAnswerCounts) {
  Start();
  const auto answer = App::Popups().ShowPopup<PregamePopup>({}, false);
  RunFrames();
  Tap("PregamePopup/Accept");
  // The false passed to ShowPopup keeps the popup open after an answer, so Close is still there to
  // be tapped; Tap throws when it finds no target.
  Tap("PregamePopup/Close");
  EXPECT_TRUE(answer.Result());
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("PopupResult")).Times(1));

  App::Popups().DismissPopup<PregamePopup>();
  EXPECT_FALSE(Find("PregamePopup"));
}

TEST_F(ShopTest, WithoutBillingAPackIsFree) {
  Start();
  GoTo("Shop");
  EXPECT_EQ(TextOf("Pack2/Amount"), "12500");
  EXPECT_EQ(TextOf("Pack2/Face"), "Get It!");
  EXPECT_FALSE(Find("Pack3"));

  Tap("Pack2");
  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You got 12500 coins!");
  EXPECT_EQ(TextOf("Coins"), "13500");
}

TEST_F(ShopTest, OffersBeyondTheLastSlotAreLeftOut) {
  configuration = R"({"Shop": {"CoinOffers": [{"SKU": "1", "AmountCoins": 1}, {"SKU": "2", "AmountCoins": 2},
                                              {"SKU": "3", "AmountCoins": 3}, {"SKU": "4", "AmountCoins": 4},
                                              {"SKU": "5", "AmountCoins": 5}, {"SKU": "6", "AmountCoins": 1234567},
                                              {"SKU": "7", "AmountCoins": 7}]}})";
  Start();
  GoTo("Shop");
  // The sixth slot keeps the sixth offer; the seventh, with 7 coins, doesn't take its place.
  EXPECT_EQ(TextOf("Pack6/Amount"), "1234567");
}

TEST_F(ShopTest, AFullLifeCostsNineHundredCoins) {
  // 1799 is one coin short of two purchases: the first leaves 1799 - 900 = 899, and the second is
  // refused.
  Start(R"({"Coins": 1799, "Lives": 0, "LivesTimer": 4000000000})");
  GoTo("Shop");
  Tap("FullLife");
  Tap("GenericPopup/Cancel");
  EXPECT_EQ(Player().Lives(), 0);

  Tap("FullLife");
  Tap("GenericPopup/Accept");
  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You replenished all your lives!");
  Tap("GenericPopup/Accept");
  EXPECT_EQ(Player().LivesTimer(), 0);

  Player().AddLives(-1);
  Tap("FullLife");
  EXPECT_EQ(TextOf("GenericPopup/Message"), "You don't have enough coins right now.");
  Tap("GenericPopup/Accept");
  EXPECT_EQ(Player().Coins(), 899);

  Tap("NavBar/Home");
  ASSERT_TRUE(ReachesHome());
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(ShopTest, FullLivesAreNotForSaleEvenWhenTheyFillDuringTheQuestion) {
  Start();
  GoTo("Shop");
  EXPECT_FALSE(CanPress("FullLife"));
  Tap("FullLife");
  EXPECT_FALSE(Find("GenericPopup"));

  Player().AddLives(-1);
  Tap("FullLife");
  // Fifteen minutes are the default RefillTimer of 900 seconds, so the missing life returns while
  // the question is open. Accepting then charges nothing, and the coins stay at 1000.
  host.MoveClock(15min);
  RunFor(1s);
  Tap("GenericPopup/Accept");

  EXPECT_EQ(Player().Lives(), 5);
  EXPECT_EQ(Player().Coins(), 1000);
  EXPECT_FALSE(Find("GenericPopup"));
  EXPECT_FALSE(CanPress("FullLife"));
}

}  // namespace

}  // namespace UI
