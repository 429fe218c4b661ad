/*
 * Plays levels with a given stock of items and taps the buttons of the item bar. A tap on a
 * stocked item sends a request to the fake level, which the test answers by completing a task;
 * stock, cooldown and visibility of the bar follow from that answer. An empty stock leads to an
 * offer for coins instead, and a newly reached item is announced for a while.
 */
#include "engine/graphics/Screen.h"
#include "game/hud/HudLayout.h"
#include "shell/gameplay/ItemBar.h"
#include "tests/support/ShellTest.h"

namespace UI {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

class ItemBarTest : public ShellTest {
 protected:
  void PlayWith(const std::string& playerData) {
    Start(playerData);
    Play();
  }

  // Completes the request that the level holds open, then gives the bar time to act on it.
  void Answer(Metagame::ItemResponse response) {
    Game().Level->ItemAnswer.TrySetResult(std::move(response));
    RunFor(0.3s);
  }

  [[nodiscard]] static bool IsBarVisible() { return Find("ItemBar")->Require<ItemBar>().Visible(); }
};

TEST_F(ItemBarTest, AUsedItemLeavesTheStockAndCoolsDown) {
  PlayWith(R"({"Items": {"item_1": 1, "item_2": 2}})");
  Tap("Item3");
  Tap("Item2");
  Tap("Item1");
  EXPECT_TRUE(Find("Item3/Locked"));
  // Item 3 is locked, and the tap on item 1 comes while the request for item 2 is still open, so
  // just one request gets through.
  EXPECT_THAT(Game().Level->RequestedItems, ElementsAre("item_2"));

  const auto remaining = std::make_shared<float>(7.5f);
  Answer({.Used = true, .Cooldown = [remaining] { return Metagame::CooldownState{*remaining, 10}; }});
  // The event carries the balance from before the use, 2, while the button already shows 1.
  EXPECT_THAT(TakeEvents(), Contains(AllOf(StartsWith("ItemUsed: {item_id: item_2"), HasSubstr("item2_balance: 2"))));
  EXPECT_EQ(TextOf("Item2/Balance"), "1");
  // Of 10 seconds 7.5 remain: the label shows 8 and the fill is 7.5 / 10 = 0.75.
  EXPECT_EQ(TextOf("Item2/Cooldown"), "8s");
  EXPECT_EQ(Find("Item2/Cooldown")->GetInChildren<Image>()->FillAmount, 0.75f);
  EXPECT_FALSE(CanPress("Item2"));

  *remaining = 0;
  RunFrames();
  EXPECT_FALSE(Find("Item2/Cooldown"));
  EXPECT_TRUE(CanPress("Item2"));
}

TEST_F(ItemBarTest, ARequestThatIsDeclinedOrFailsCostsNothingAndTheBarReturns) {
  PlayWith(R"({"Items": {"item_4": 2}})");
  Tap("Item4");
  EXPECT_FALSE(IsBarVisible());
  Answer({});

  Tap("Item4");
  Game().Level->ItemAnswer.TrySetException(std::make_exception_ptr(std::out_of_range("no such booster")));
  RunFor(0.3s);
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("no such booster")));
  EXPECT_EQ(TextOf("Item4/Balance"), "2");

  Tap("Item4");
  // The default cooldown has nothing remaining, so the button can be pressed again at once.
  Answer({.Used = true, .Cooldown = [] { return Metagame::CooldownState{}; }});
  EXPECT_EQ(TextOf("Item4/Balance"), "1");
  EXPECT_TRUE(IsBarVisible() && CanPress("Item4"));
}

TEST_F(ItemBarTest, AnEmptyStockOffersOneMoreForCoins) {
  PlayWith(R"({"Coins": 250, "Items": {"item_1": 0, "item_2": 0, "item_4": 0}})");
  Tap("Item4");
  // Item 4 makes no offer even with an empty stock.
  EXPECT_FALSE(Find("GenericPopup"));

  Tap("Item1");
  Tap("GenericPopup/Cancel");
  Tap("Item1");
  EXPECT_EQ(TextOf("GenericPopup/Message"),
            "Do you want to purchase an extra one for 200 coins?\nYou currently have 250 coins.");
  Tap("GenericPopup/Accept");
  EXPECT_EQ(TextOf("Item1/Balance"), "1");

  // The purchase left 250 - 200 = 50 coins, too few for a second one, so accepting this message
  // changes nothing.
  Tap("Item2");
  EXPECT_THAT(TextOf("GenericPopup/Message"), StartsWith("You don't have enough coins"));
  Tap("GenericPopup/Accept");
  EXPECT_EQ(Player().Coins(), 50);
  // Buying an item only adds it to the stock; it is not used on the level.
  EXPECT_THAT(Game().Level->RequestedItems, IsEmpty());
}

TEST_F(ItemBarTest, AnOfferStandsTheLevelStillUntilItIsAnswered) {
  // With 0 coins the popup merely says that they do not suffice, and closing it must resume the
  // level too.
  for (const auto& [coins, answer] :
       {std::pair{0, "GenericPopup/Accept"}, {250, "GenericPopup/Cancel"}, {250, "GenericPopup/Accept"}}) {
    SCOPED_TRACE(answer);
    PlayWith(fmt::format(R"({{"Coins": {}, "Items": {{"item_1": 0}}}})", coins));
    Tap("Item1");
    EXPECT_TRUE(Game().Level->IsPaused());

    Tap(answer);
    EXPECT_FALSE(Game().Level->IsPaused());
  }
}

TEST_F(ItemBarTest, ANewItemIsAnnouncedForFiveSecondsOrUntilItIsTapped) {
  PlayWith(R"({"CurrentLevel": 8, "Items": {"item_2": 2}})");
  RunFor(4.5s);
  // The highlight takes the place of the balance while the announcement lasts.
  EXPECT_TRUE(Find("NewItem") && Find("Item2/Highlight") && !Find("Item2/Balance"));
  // In the band of the title, which the board leaves free.
  const auto& banner = Find("NewItem")->GetInChildren<Text>()->Object().Parent()->Require<RectTransform>();
  for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_GT(banner.ScreenPoint(corner).y, Screen::PhoneSize.y - Traffic::HudLayout::TopInset);
  }
  RunFor(0.5s);
  EXPECT_TRUE(!Find("NewItem") && !Find("Item2/Highlight") && Find("Item2/Balance"));

  // Loading the level again repeats the announcement, as the item has not been used yet. After the
  // use below it stays away.
  Game().Shell->OnGameplayLoaded();
  EXPECT_TRUE(Find("Item2")->Get<Canvas>());
  Tap("Item2");
  EXPECT_FALSE(Find("NewItem") || Find("Item2")->Get<Canvas>());

  Answer({.Used = true});
  Game().Shell->OnGameplayLoaded();
  EXPECT_FALSE(Find("NewItem"));
}

TEST_F(ItemBarTest, AButtonWithoutAnItemHidesAndIsNeverAnnounced) {
  // Set before the start, this leaves item 2 in the player's stock but without an entry for its
  // button.
  settings = settings.OverriddenBy(R"({"Items": [{"Id": "item_1", "Icon": "art/items/hint.svg"}]})");
  PlayWith(R"({"CurrentLevel": 8, "Items": {"item_2": 2}})");
  EXPECT_TRUE(Find("Item1"));
  EXPECT_FALSE(Find("Item2") || Find("NewItem"));

  App::Views().ShowGameplayItemTutorial(4);
  EXPECT_FALSE(Find("NewItem"));
}

}  // namespace

}  // namespace UI
