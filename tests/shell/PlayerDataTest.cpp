/*
 * Checks how the player's data is stored, repaired and carried from one start to the next, and how
 * lives refill with the clock. Start with a text begins from that stored data, while Start without
 * one goes on from what the last run left. Time is moved through the host, so a refill of 900
 * seconds per life takes no real waiting.
 */
#include <climits>

#include "tests/support/ShellTest.h"

namespace Metagame {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

using PlayerDataTest = ShellTest;

TEST_F(PlayerDataTest, ItIsStoredAsOneObjectAndFoundAgain) {
  Start(R"({"Stars": 2, "Other": true})");
  Player().IncreaseLevel();
  Player().UseItemById("item_1");
  Player().UseItemById("item_4");
  // Takes 5 from 2 stars; the count stops at 0. The unknown key "Other" is not written back.
  Player().AddStars(-5);

  Start();
  EXPECT_EQ(StoredSettings::Current().GetText("MetagamePlayerCache"),
            R"({"Lives":5,"LivesTimer":0,"Coins":1000,"Stars":0,"Items":{"item_1":2,"item_4":0},"CurrentLevel":2})");
  EXPECT_EQ(TextOf("Play"), "Level 2");
}

TEST_F(PlayerDataTest, DamagedDataIsKeptAsideAndPlayStartsAfresh) {
  // No copy replaces an earlier one.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"Coins\": 5", "MetagamePlayerCache.damaged"},
      {"[]", "MetagamePlayerCache.damaged.2"},
      {R"({"Coins": 5, "Items": 7})", "MetagamePlayerCache.damaged.3"}};
  for (const auto& [text, refuge] : cases) {
    Start(text);
    EXPECT_EQ(Player().Coins(), 1000);
    EXPECT_EQ(StoredSettings::Current().GetText(refuge), text);
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr(refuge)));
  }
  EXPECT_EQ(StoredSettings::Current().GetText("MetagamePlayerCache.damaged"), "{\"Coins\": 5");
}

TEST_F(PlayerDataTest, AnItemReachedWithoutTheConfigurationIsGrantedOnceAtTheNextStart) {
  // Without the configuration the game does not know which items a level brings, so reaching level
  // 8 grants none.
  const auto withItems = std::exchange(configuration, "{}");
  Start(R"({"CurrentLevel": 7})");
  Player().IncreaseLevel();
  EXPECT_THAT(Player().Items(), IsEmpty());

  configuration = withItems;
  Start();
  Play();
  // Waits until the announcement of a new item is over, as it hides that item's balance.
  RunFor(5s);
  EXPECT_EQ(TextOf("Item1/Balance"), "3");
  EXPECT_EQ(TextOf("Item2/Balance"), "2");
  EXPECT_EQ(TextOf("Item3/Balance"), "1");

  Player().UseItemById("item_2");
  Start();
  // One of two was used and the new start did not grant them again.
  EXPECT_EQ(Player().GetItemById("item_2"), 1);
}

TEST_F(PlayerDataTest, SumsSaturate) {
  Start(R"({"Stars": 1, "Items": {"item_1": 1}})");
  Player().AddCoins(INT_MAX);
  Player().AddStars(INT_MAX);
  Player().AddItems("item_1", INT_MAX);
  // Lives stop at their maximum of 5, not at the largest int.
  Player().AddLives(INT_MAX);
  EXPECT_THAT((std::array{Player().Coins(), Player().Stars(), Player().GetItemById("item_1")}), Each(INT_MAX));
  EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(PlayerDataTest, ALifeNeedsMoreThanOneIntervalAndTheRestCarriesOver) {
  Start();
  const std::int64_t start = host.UtcNow().UnixSeconds();
  // Counts the seconds from the start of the test, not from the previous call.
  const auto livesAfter = [&](int seconds) {
    host.SetClock(Base::DateTime::FromUnixSeconds(start + seconds));
    Player().CheckLives();
    return Player().Lives();
  };
  Player().AddLives(-3);
  EXPECT_EQ(livesAfter(500), 2);
  Player().AddLives(-1);

  // Exactly 900 seconds do not suffice; the life comes at 901. The timer then moves on by 900 and
  // not to the present, so the second left over counts towards the next life. With all lives back
  // it is 0.
  EXPECT_EQ(livesAfter(900), 1);
  EXPECT_EQ(livesAfter(901), 2);
  EXPECT_EQ(Player().LivesTimer(), start + 900);
  EXPECT_EQ(livesAfter(100'000), 5);
  EXPECT_EQ(Player().LivesTimer(), 0);
}

TEST_F(PlayerDataTest, AClockSetBackHoldsTheNextLifeBackByNoMoreThanOneInterval) {
  for (const bool isClosed : {false, true}) {
    SCOPED_TRACE(isClosed);
    Start();
    Player().AddLives(-1);
    host.MoveClock(-24h);
    if (isClosed) Start();
    RunFor(1s);
    // Measured against the old timer, the wait would be a day longer. It is cut to one interval,
    // whether the game was running or closed.
    EXPECT_THAT(TextOf("Lives/Label"), AnyOf("15:00", "14:59"));

    host.PassTime(900s);
    RunFor(1s);
    EXPECT_EQ(Player().Lives(), 5);
  }
}

TEST_F(PlayerDataTest, LivesRefillWhileTheGameIsClosed) {
  Start();
  Player().AddLives(-5);
  EXPECT_FALSE(CanPress("Play"));

  // Two whole intervals give two lives, and 833 seconds of the third have passed. That leaves 900
  // - 833 = 67 seconds, and two more seconds of play bring the label to 01:05.
  host.MoveClock(2 * 900s + 833s);
  Start();
  EXPECT_EQ(TextOf("Lives/Label"), "00:00");

  RunFor(1s);
  EXPECT_TRUE(CanPress("Play"));
  RunFor(1s);
  EXPECT_EQ(TextOf("Lives/Count"), "2");
  EXPECT_EQ(TextOf("Lives/Label"), "01:05");
}

TEST_F(PlayerDataTest, StoredLivesOutOfRangeAreBroughtIntoItAndRefill) {
  const std::pair<const char*, int> cases[] = {{R"({"Lives": 0, "LivesTimer": 0})", 0},
                                               {R"({"Lives": -5})", 0},
                                               {R"({"Lives": 2, "LivesTimer": -100})", 2},
                                               {R"({"Lives": 9, "LivesTimer": 77})", 5}};
  for (const auto& [stored, lives] : cases) {
    SCOPED_TRACE(stored);
    Start(stored);
    EXPECT_EQ(Player().Lives(), lives);
    EXPECT_EQ(CanPress("Play"), lives > 0);
    // One second more than an interval brings one life, except where the lives are already at 5.
    host.PassTime(901s);
    RunFor(1s);
    EXPECT_EQ(Player().Lives(), std::min(lives + 1, 5));
    EXPECT_TRUE(CanPress("Play"));
  }
}

TEST_F(PlayerDataTest, StoredLevelsAndCountsOutOfRangeAreBroughtIntoItAndPlayStarts) {
  struct Case {
    const char* Stored;
    int Level;
    int Coins;
  };
  // A count that is absent gets its default of 1000 coins, whereas a negative one becomes 0. Such
  // data is corrected in place and not set aside as damaged.
  const Case cases[] = {{R"({"CurrentLevel": 0})", 1, 1000},
                        {R"({"CurrentLevel": -3})", 1, 1000},
                        {R"({"CurrentLevel": 2, "Coins": -50, "Stars": -2, "Items": {"item_1": -4}})", 2, 0}};
  for (const auto& [stored, level, coins] : cases) {
    SCOPED_TRACE(stored);
    Start(stored);
    EXPECT_EQ(Player().CurrentLevel(), level);
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(Player().Stars(), 0);
    EXPECT_THAT(Player().Items(), Each(Field(&std::pair<std::string, int>::second, Ge(0))));
    Play();
    EXPECT_THAT(console.TakeErrors(), IsEmpty());
  }
}

TEST_F(PlayerDataTest, TheClockFollowsAServersTime) {
  Utils::SafeClock clock;
  const std::int64_t device = clock.Now();
  clock.SetServerTimestamp(device - 100);
  host.MoveClock(7s);
  // The server is 100 seconds behind the device, and 7 seconds pass: -100 + 7 = -93. The offset is
  // the device's time minus the server's, so it is positive here.
  EXPECT_EQ(clock.Now(), device - 93);
  EXPECT_EQ(clock.TimeOffset(), 100);
}

}  // namespace

}  // namespace Metagame
