/*
 * Starts levels under different camera settings and compares the main camera's size, and the
 * places where things appear on the screen, with known values. Settings go in through the shared
 * config and Play, or as raw JSON through Inject and Start. Loops unload a level before starting
 * the next, because the main camera and the console are shared between the runs.
 */
#include "engine/graphics/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "game/scene/CameraFitting.h"
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;

using CameraFittingTest = GameplayTest;

TEST_F(CameraFittingTest, TheCameraGrowsOnlyAsFarAsItsRuleNeeds) {
  LevelData level = TwoJunctions({CarAt(2, 3, 90)});
  level.Cars[0].CarType = CarType::Bus;
  // InitialSize acts as a lower bound: the cars rule raises 3 to 10.2 but leaves 12.5 alone. With
  // neither rule on, 3 stays 3 whatever falls outside the view.
  struct Case {
    CameraConfig Config;
    float Size;
  };
  // The bus's tail is 4.5 cells left of the centre, and the map's right corners are 5 cells right of it.
  for (const auto& [camera, size] :
       {Case{{.BasedOnCars = true, .InitialSize = 12.5f}, 12.5f}, Case{{.BasedOnCars = true, .InitialSize = 3}, 10.2f},
        Case{{.BasedOnCars = true}, 10.2f}, Case{{.BasedOnMap = true, .InitialSize = 3}, 11.2f},
        Case{{.InitialSize = 3}, 3}}) {
    config.CameraConfig = camera;
    Play(level);
    EXPECT_NEAR(Engine::Camera::Main()->OrthographicSize, size, 0.01);
    EXPECT_LT(glm::distance(OnScreen({4, 0, 5.5f}), Engine::Screen::PhoneSize / 2.0f), 0.01);
    EXPECT_THAT(console.TakeLines(), Contains(StartsWith("Camera adjustment execution Time: ")));
    Unload();
  }
}

TEST_F(CameraFittingTest, ADocumentWithoutACameraFitsTheBundledOneAndSaysSo) {
  const LevelData level = TwoJunctions({CarAt(2, 3, 90), CarAt(4, 1, 0)});
  config.CameraConfig = {.BasedOnCars = true, .InitialSize = 7};
  Play(level);
  // The bundled camera has to give the size of this explicit setting, so it serves as the
  // reference for both texts below.
  const float bundledSize = Engine::Camera::Main()->OrthographicSize;
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
  Unload();

  config.CameraConfig.reset();
  const std::string withNull = Base::ToJsonText(config);
  ASSERT_THAT(withNull, HasSubstr(R"("cameraConfig":null)"));
  std::string without = withNull;
  // Replacing the 12 letters of the key inside its quotes keeps the JSON valid and makes
  // cameraConfig absent instead of null.
  without.replace(without.find("cameraConfig"), 12, "lens");
  for (const std::string& json : {withNull, without}) {
    SCOPED_TRACE(json);
    Inject(json);
    game = Start(1).Result();
    RunFor(0.2s);
    EXPECT_NEAR(Engine::Camera::Main()->OrthographicSize, bundledSize, 0.01);
    EXPECT_THAT(console.TakeWarnings(),
                ElementsAre("The gameplay configuration has no cameraConfig, so the bundled camera is used."));
    Unload();
  }
}

TEST_F(CameraFittingTest, AVehicleIsOutWhenAnyCornerOfItsDrawingIs) {
  LevelData level = TwoJunctions({CarAt(2, 3, 90)});
  level.Cars[0].CarType = CarType::Bus;
  config.CameraConfig = {.BasedOnCars = true, .InitialSize = 12.5f};
  Play(level);
  Engine::Camera& camera = *Engine::Camera::Main();
  const Car& bus = *Board().Cars[0];
  // The tail needs 10.2, and the front cell alone much less.
  for (const auto& [size, isOut] : {std::pair{10.2f, false}, {9.6f, true}, {3.0f, true}}) {
    camera.OrthographicSize = size;
    EXPECT_EQ(IsOutOfSafeGameplayArea(camera, bus), isOut) << size;
  }
  camera.OrthographicSize = 9.6f;
  // The bare position is still inside at 9.6, where the tail of the drawing is already out, so the
  // two overloads can disagree about one bus.
  EXPECT_FALSE(IsOutOfSafeGameplayArea(camera, bus.Object().Position()));
}

TEST_F(CameraFittingTest, NoVehicleOfABundledLevelLiesUnderTheHudOrTheItemBar) {
  // The free band runs from y 340 to 2056 (340 + 1716), which leaves 380 of the 2436 pixels at the
  // other end.
  const Base::Rect free{{0, 340}, {1125, 2436 - 340 - 380}};
  Inject("{}");
  for (int number = 1; number <= 37; ++number) {
    Start(number).Result();
    for (const Car* car : Board().Cars) {
      const Base::Bounds box = car->Object().Require<Engine::BoxCollider>().WorldBounds();
      EXPECT_TRUE(free.Contains(OnScreen(box.Min())) && free.Contains(OnScreen(box.Max()))) << "level " << number;
    }
    Unload();
  }
}

}  // namespace
}  // namespace Traffic
