/*
 * Uses each booster through the running game scene and checks its effect, its cooldown and its
 * visible signs. OnItemClicked opens the details and returns a request that stays pending until
 * the player confirms, closes the details or the level is unloaded. Use covers the confirmed path
 * and returns the response, whose Cooldown can be called again as time goes on.
 */
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;

class BoosterSelectionTest : public GameplayTest {
 protected:
  BoosterSelectionTest() {
    // The time limit, the light and the pedestrian give the freezes something to act on.
    LevelData level = Queue();
    level.LoseConditions = {{LoseConditionType::Time, 60}};
    level.Lights = {{1, 3}};
    level.Pedestrians = {{.From = {7, 0, 2}, .To = {7, 0, 4}}};
    Play(level);
  }

  /// Confirms with a tap on a vehicle, which must not become a move.
  Metagame::ItemResponse Use(const std::string& id) {
    const auto request = game->OnItemClicked(id);
    RunFrames();
    EXPECT_FALSE(request.IsCompleted());
    EXPECT_EQ(TextOf("BoosterDetails/Title"), BoosterDatabase::Get()->GetIngameBoosterById(id).Title);
    // The same tap serves every booster. Only the helicopter needs the vehicle; the others take it
    // as a tap anywhere.
    TapCar(2);
    EXPECT_EQ(Find("BoosterDetails"), nullptr);
    EXPECT_EQ(Find("ClickAnywhere"), nullptr);
    EXPECT_TRUE(request.Result().Used);
    EXPECT_EQ(State().MovesMade, 0);
    return request.Result();
  }
};

TEST_F(BoosterSelectionTest, TheHintLightsUpTheBestVehicle) {
  EXPECT_EQ(Use(BoosterIds::Hint).Cooldown().Remaining, 0);
  // The hint marks vehicle 0, although the confirming tap landed on vehicle 2.
  EXPECT_NE(Find("Car 0/car_glow"), nullptr);
  EXPECT_EQ(Find("Car 2/car_glow"), nullptr);
}

TEST_F(BoosterSelectionTest, FreezingTimeStopsTheClockAndFrostsTheScreen) {
  const auto cooldown = Use(BoosterIds::FreezeTime).Cooldown;
  EXPECT_NE(Find("Camera/FreezeFX"), nullptr);
  RunFor(3s);
  EXPECT_NEAR(cooldown().Remaining, 5, 0.05);
  EXPECT_EQ(cooldown().Total, 8);
  EXPECT_EQ(TextOf("Time"), "time left: 60s");
  EXPECT_EQ(Find("FrozenMask")->Require<Engine::CanvasGroup>().Alpha, 1);
  EXPECT_NE(Find("Time/Text")->Require<Engine::Text>().Style.Fill, Engine::White);

  RunFor(7s);
  // Ten seconds have passed and eight of them were frozen, so the clock has lost only 2.
  EXPECT_EQ(TextOf("Time"), "time left: 58s");
  EXPECT_EQ(Find("FrozenMask"), nullptr);
  EXPECT_EQ(Find("Time/Text")->Require<Engine::Text>().Style.Fill, Engine::White);
}

TEST_F(BoosterSelectionTest, ObstaclesFreezeWhenTheIceHasArrived) {
  const auto cooldown = Use(BoosterIds::FreezeObstacles).Cooldown;
  // The freeze begins one frame later, so these 58 frames pin the exact moment before it.
  RunFrames(58);
  // Not frozen yet, and the whole freeze is still to come: the button waits for it, so no second one is taken.
  EXPECT_EQ(cooldown().Remaining, cooldown().Total);
  EXPECT_NE(Find("Pedestrian 0/IceBlastFX"), nullptr);
  EXPECT_NE(Find("Model/IceBlastFX"), nullptr);

  RunFrames(1);
  EXPECT_GT(cooldown().Remaining, 5.9);
  // Two layers of ice match the one pedestrian and the one light of the level.
  EXPECT_THAT(Drawn(), Contains("art/board/ice_layer.svg").Times(2));
  RunFor(6.1s);
  EXPECT_THAT(Drawn(), Not(Contains(HasSubstr("ice_"))));
}

TEST_F(BoosterSelectionTest, TheHelicopterCarriesTheTappedVehicleOff) {
  EXPECT_THAT(Use(BoosterIds::Helicopter).Cooldown(), FieldsAre(0, 0));
  RunFor(3s);
  EXPECT_GT(Find("Car 2")->Position().y, 1);
  // The vehicle hangs from the helicopter and moves with it until both are gone.
  EXPECT_EQ(Find("Car 2")->Position(), Find("Craft")->Parent()->Position());
  RunFor(1s);
  EXPECT_EQ(Find("Car 2"), nullptr);
  EXPECT_EQ(Find("Craft"), nullptr);
  EXPECT_EQ(TextOf("Counters/Cars"), "cars left: 2");
}

TEST_F(BoosterSelectionTest, ASecondHelicopterForAVehicleThatOneIsOnItsWayForTakesNoItem) {
  std::ignore = Use(BoosterIds::Helicopter);
  RunFor(0.5s);
  const auto again = game->OnItemClicked(BoosterIds::Helicopter);
  RunFrames();
  // The tap neither confirms the item nor becomes a move; the details stay open until they are
  // closed.
  TapCar(2);
  EXPECT_FALSE(again.IsCompleted());
  EXPECT_NE(Find("BoosterDetails"), nullptr);
  EXPECT_EQ(State().MovesMade, 0);
  Tap("BoosterDetails/Close");
  EXPECT_FALSE(again.Result().Used);
  RunFor(4s);
  // The first helicopter still removes its vehicle, and it is counted once.
  EXPECT_EQ(TextOf("Counters/Cars"), "cars left: 2");
}

TEST_F(BoosterSelectionTest, ClosingTheDetailsUsesNothing) {
  for (const char* id : {BoosterIds::FreezeTime, BoosterIds::Helicopter}) {
    const auto request = game->OnItemClicked(id);
    Tap("BoosterDetails/Close");
    // An unused item comes back without a cooldown function, so callers must look at Used first.
    EXPECT_THAT(request.Result(), FieldsAre(false, IsNull()));
  }
  // With the details closed, a tap on a vehicle is a move again.
  TapCar(2);
  EXPECT_EQ(State().MovesMade, 1);
  EXPECT_FALSE(State().FreezeTime.IsActive());
}

TEST_F(BoosterSelectionTest, AnUnknownOrSecondRequestChangesNothing) {
  EXPECT_THROW(game->OnItemClicked("item_9").Result(), std::out_of_range);
  EXPECT_EQ(Find("BoosterDetails"), nullptr);

  const auto first = game->OnItemClicked(BoosterIds::Hint);
  // The second request is answered at once as unused, with a warning, while the first stays open
  // and can still be confirmed.
  EXPECT_FALSE(game->OnItemClicked(BoosterIds::FreezeTime).Result().Used);
  EXPECT_THAT(console.TakeWarnings(), ElementsAre("Received item click while previous click was not resolved yet"));
  Tap("ClickAnywhere");
  RunFrames();
  EXPECT_TRUE(first.Result().Used);
  EXPECT_TRUE(State().IsHighlighted[0]);
}

TEST_F(BoosterSelectionTest, UnloadingAnswersThePendingRequestAndLeavesCooldownsSafe) {
  const auto cooldown = Use(BoosterIds::FreezeTime).Cooldown;
  const auto pending = game->OnItemClicked(BoosterIds::Hint);
  Unload();
  RunFor(4s);
  ASSERT_TRUE(pending.IsCompleted());
  EXPECT_FALSE(pending.Result().Used);
  // The cooldown function outlives the game. It then reports nothing remaining, although 4 of the
  // 8 seconds would still be left.
  EXPECT_THAT(cooldown(), FieldsAre(0, 8));
}

}  // namespace
}  // namespace Traffic
