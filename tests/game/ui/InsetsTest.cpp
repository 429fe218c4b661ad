/*
 * Checks how widgets keep clear of screen cut-outs and of the on-screen keyboard. Each test puts a
 * widget on a shared canvas, changes the simulated screen, device or Java side, runs frames and
 * reads the widget's offsets again. The keyboard is a chain of fake Java objects whose visible
 * height the test can change at any time.
 */
#include "engine/graphics/Screen.h"
#include "engine/java/JavaBridge.h"
#include "engine/ui/Widgets.h"
#include "game/ui/KeyboardArea.h"
#include "game/ui/SafeArea.h"
#include "tests/support/EngineTest.h"

namespace Traffic {
namespace {

using namespace Engine;
using SafeAreaUtils::SimulatedDevice;
using SafeAreaUtils::SimulatedDeviceType;

MATCHER_P2(IsAbout, x, y, "") { return glm::distance(arg, Vector2(x, y)) < 0.01f; }

class InsetsTest : public Testing::EngineTest {
 protected:
  // The simulated device is a global, so it would otherwise carry over into the tests that follow.
  ~InsetsTest() override { SimulatedDevice = SimulatedDeviceType::None; }

  // Builds the objects from the innermost outwards, as each one captures the next. The rectangle's
  // constructor hands out one shared frame, and that frame reads visibleHeight when asked, so a
  // later change of the field takes effect without a new registration.
  void InstallKeyboard() {
    const auto objectWith = [](std::string method, auto function) {
      return JavaObject("Object", JavaMembers().Method(method, function));
    };
    const JavaObject decor = objectWith("getHeight", [] { return 100; });
    const JavaObject window = objectWith("getDecorView", [decor] { return decor; });
    const JavaObject dialog = objectWith("getWindow", [window] { return window; });
    const JavaObject view = objectWith("getWindowVisibleDisplayFrame", [](const JavaObject&) {});
    const JavaObject frame = objectWith("height", [this] { return visibleHeight; });
    const JavaObject player("Player",
                            JavaMembers().Method("getView", [view] { return view; }).Field("softInputDialog", dialog));
    const JavaObject activity("Activity", JavaMembers().Field("player", player));
    JavaBridge::Current().Register(JavaPlayerClass, JavaMembers().Field("currentActivity", activity));
    JavaBridge::Current().Register("android.graphics.Rect", JavaMembers().Constructor([frame] { return frame; }));
  }

  SceneObject& canvas = AddObject().Add<Canvas>().Object();
  int visibleHeight = 1636;
};

TEST_F(InsetsTest, ASimulatedDeviceInsetsTheLongerSide) {
  const Placement& element = AddWidget<SafeArea>(canvas, "Area", {}, SafeArea::Sides{.Top = {true}, .Bottom = {true}})
                                 .Object()
                                 .Require<RectTransform>();
  RunFrames();
  EXPECT_THAT(element.OffsetMin(), IsAbout(0, 0));

  SimulatedDevice = SimulatedDeviceType::iPhoneX;
  RunFrames();
  EXPECT_THAT(element.OffsetMin(), IsAbout(0, 102));
  EXPECT_THAT(element.OffsetMax(), IsAbout(0, -90));

  // Turned on its side, the same device has its insets on the x axis: 2436 - 102 - 90 leaves a
  // width of 2244.
  Screen::Current().Size = {2436, 1125};
  EXPECT_THAT(SafeAreaUtils::GetScreenSafeArea().Min, IsAbout(102, 0));
  EXPECT_THAT(SafeAreaUtils::GetScreenSafeArea().Size, IsAbout(2244, 1125));
}

TEST_F(InsetsTest, ExtraOffsetsCountOnlyWhereThereIsAnInset) {
  // The area leaves 40 free at the bottom, 2436 - 40 - 2356 = 40 at the top, and nothing on the
  // left.
  Screen::Current().SafeArea = {{0, 40}, {1085, 2356}};
  const SafeAreaSide more{.Enabled = true, .SafeAreaExtraOffset = 10};
  const SafeAreaSide less{.Enabled = true, .SafeAreaExtraOffset = -50};
  const SafeArea::Sides sides{.Top = more, .Bottom = less, .Left = more, .Right = more};
  const Placement& element = AddWidget<SafeArea>(canvas, "Area", {}, sides).Object().Require<RectTransform>();
  RunFrames(2);
  // The left has no inset, so its extra 10 is not added. The bottom would come to 40 - 50 = -10
  // and is held at 0.
  EXPECT_THAT(element.OffsetMin(), IsAbout(0, 0));
  EXPECT_THAT(element.OffsetMax(), IsAbout(-49, -50));
}

TEST_F(InsetsTest, AReversedSideReachesOutToTheCanvas) {
  // The panel ends 200 below the top of the canvas, and the reversed side has to make up for that.
  SceneObject& panel = AddRectangle(canvas, "Panel", Placement::Inset(0, 200, 0, 0));
  const SafeArea::Sides sides{.Top = {.Reverse = true}};
  const auto& element = AddWidget<SafeArea>(panel, "Area", {}, sides).Object().Require<RectTransform>();
  RunFrames(2);
  EXPECT_THAT(element.ScreenPoint(Anchor::TopLeft), IsAbout(0, 2436));
}

TEST_F(InsetsTest, TheKeyboardPushesTheBottomUp) {
  SceneObject& panel = AddRectangle(canvas, "Panel", Placement::Inset(0, 0, 0, 300));
  const Placement& element = AddWidget<KeyboardArea>(panel, "Area", {}, 20.0f).Object().Require<RectTransform>();
  const auto bottom = [&] {
    RunFrames();
    return element.OffsetMin().y;
  };

  EXPECT_EQ(bottom(), 20);
  InstallKeyboard();
  // The keyboard covers 2436 - 1636 = 800, its input line adds 100, and the panel already starts
  // 300 up: 800 + 100 - 300 = 600. Without the input line it is 500. The 20 is not added on top;
  // it is what remains when the keyboard is closed.
  EXPECT_EQ(bottom(), 600);
  Screen::Current().HidesInputLine = true;
  EXPECT_EQ(bottom(), 500);
  visibleHeight = 2436;
  EXPECT_EQ(bottom(), 20);
}

}  // namespace
}  // namespace Traffic
