/*
 * Plays short levels and compares the HUD's texts and pictures with what taps and elapsed time
 * should bring about. Limits come from the level's lose conditions, which have to be set before
 * Play. The combo tests also push numbers straight into GameplayHud.
 */
#include "engine/graphics/Screen.h"
#include "game/hud/GameplayHud.h"
#include "game/hud/HudLayout.h"
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;
using enum LoseConditionType;

using GameplayHudTest = GameplayTest;

TEST_F(GameplayHudTest, OnlyTheLevelsLimitsAreCounted) {
  LevelData level = Blocked();
  level.LoseConditions = {{Moves, 4}, {Time, 30}};
  Play(level);
  Move(1);
  EXPECT_EQ(TextOf("Title"), "Level 1");
  EXPECT_EQ(TextOf("Moves"), "moves left: 3");
  EXPECT_EQ(TextOf("Time"), "time left: 28s");
  EXPECT_EQ(TextOf("Counters/Cars"), "cars left: 1");
  // The level sets no crash limit, so there is no counter to find.
  EXPECT_EQ(Find("Crashes"), nullptr);
}

TEST_F(GameplayHudTest, CrashesCanBeCountedFromZeroAndNeverGoBelowIt) {
  config.LoseConditionIsCrashesZeroBased = true;
  LevelData level = Blocked();
  level.LoseConditions = {{Crashes, 0}};
  Play(level);
  EXPECT_EQ(TextOf("Crashes"), "crashes left: 0");
  Move(0);
  // The crash would take the count to 0 - 1 = -1, but the display stops at zero.
  EXPECT_EQ(TextOf("Crashes"), "crashes left: 0");
}

TEST_F(GameplayHudTest, ARedLightShowsItsPenaltiesForAWhile) {
  LevelData level = Queue();
  level.Lights = {{4, 7}};
  level.LoseConditions = {{Moves, 9}, {Crashes, 3}};
  Play(level);
  EXPECT_THAT(Drawn(), AllOf(Contains("art/board/light_green.svg"), Contains("5")));
  RunFor(5.7s);
  EXPECT_THAT(Drawn(), AllOf(Contains("art/board/light_red.svg"), Not(Contains("art/board/light_green.svg"))));

  TapCar(1);
  RunFor(0.5s);
  EXPECT_THAT(TakeCalls(), ElementsAre("TrafficCarMoved", "TrafficCarPassThroughClosedTrafficLight"));
  EXPECT_THAT(shell->Parameters, StartsWith("car_id=1 light_id=0 moves_limit=9 moves_made=1"));
  // The tap costs one move and the red light two more: 9 - 1 - 2 = 6. The event's moves_made
  // counts the tap alone.
  EXPECT_EQ(TextOf("Moves"), "moves left: 6");
  EXPECT_EQ(TextOf("Moves/Toast"), "-2");
  // Without the zero-based setting the count starts one above the limit: 3 + 1 - 1 = 3.
  EXPECT_EQ(TextOf("Crashes"), "crashes left: 3");
  EXPECT_EQ(TextOf("Crashes/Toast"), "-1");
  EXPECT_THAT(Find("Hud")->GetAllInChildren<Engine::Text>(),
              IsSupersetOf({Field(&Engine::Text::Content, "-2 moves"), Field(&Engine::Text::Content, "-1 moves")}));
  RunFor(2s);
  EXPECT_EQ(Find("Toast"), nullptr);
}

TEST_F(GameplayHudTest, TheComboBannerHeatsUpAndStaysTwoSecondsAfterTheLastPush) {
  Play(Queue());
  TapCar(0);
  ASSERT_TRUE(RunUntil([] { return Find("Combo"); }));
  EXPECT_EQ(TextOf("Combo"), "<color=#FFEB04><b><size=80>2x</size></b></color>\ncombo");

  for (const auto& [combo, digits] : {std::pair(3, "FCB41A"), {4, "FA7C2F"}, {5, "F74545"}, {9, "F74545"}}) {
    // One wait is shorter than the banner's two seconds but two are longer, so the banner survives
    // the loop only if each push restarts its time.
    RunFor(1.5s);
    ASSERT_NE(Find("Combo"), nullptr);
    EXPECT_NEAR(Find("Combo/Text")->Local.Scale.x, 1, 0.01);
    Find("Hud")->Require<GameplayHud>().ShowCombo(combo);
    EXPECT_THAT(TextOf("Combo"), HasSubstr(digits));
  }
  RunFor(2.1s);
  EXPECT_EQ(Find("Combo"), nullptr);
}

TEST_F(GameplayHudTest, TheComboBannerStandsInTheBandAboveTheVehicles) {
  Play(Queue());
  Find("Hud")->Require<GameplayHud>().ShowCombo(2);
  RunFor(1s);
  const auto& banner = Find("Combo/Banner")->Require<Engine::RectTransform>();
  for (const Engine::Vector2 corner : {Engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    // Screen y grows upwards, so a corner passes when it lies above the line that is TopInset
    // below the top edge.
    EXPECT_GT(banner.ScreenPoint(corner).y, Engine::Screen::PhoneSize.y - HudLayout::TopInset) << corner.x << corner.y;
  }
}

}  // namespace
}  // namespace Traffic
