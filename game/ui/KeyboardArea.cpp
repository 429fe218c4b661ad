/*
 * Lifts a rectangle's bottom edge above the Android keyboard. OnUpdate asks Java for the
 * keyboard's height and requests a rebuild when it differs from the last one used; the vertical
 * pass then measures, converts pixels to canvas units and stores that height, which ends the
 * requests.
 */
#include "game/ui/KeyboardArea.h"

#include <algorithm>

#include "engine/graphics/Screen.h"
#include "engine/java/JavaBridge.h"
#include "game/ui/SafeAreaUtils.h"

namespace Traffic {

using namespace Engine;

namespace {

using MaybeObject = std::optional<JavaObject>;

float InputLineHeight(const JavaObject& dialog) {
  if (Screen::Current().HidesInputLine) return 0;
  const auto decor = dialog.Call<JavaObject>("getWindow").Call<MaybeObject>("getDecorView");
  return decor ? static_cast<float>(decor->Call<std::int32_t>("getHeight")) : 0;
}

float VisibleHeight(const JavaObject& view) {
  const JavaObject frame = JavaClass("android.graphics.Rect").New();
  view.Call("getWindowVisibleDisplayFrame", frame);
  return static_cast<float>(frame.Call<std::int32_t>("height"));
}

}  // namespace

float KeyboardAreaUtils::GetScreenKeyboardHeight() {
  try {
    const auto player = JavaClass(JavaPlayerClass).GetStatic<JavaObject>("currentActivity").Get<JavaObject>("player");
    const auto view = player.Call<MaybeObject>("getView");
    const auto dialog = player.Get<MaybeObject>("softInputDialog");
    if (!view || !dialog) return 0;
    // What the visible frame leaves free of the screen, plus the input line: 100 + 2400 - 1500
    // gives 1000 pixels.
    return InputLineHeight(*dialog) + Screen::Current().Size.y - VisibleHeight(*view);
  } catch (const JavaException&) {
    return 0;
  }
}

float KeyboardAreaUtils::ConvertHeightFromScreenToCanvasSpace(float heightInScreenSpace, float canvasHeight) {
  // A 2400 pixel screen on a canvas 1200 high has 2 pixels to a unit, so 1000 pixels become 500.
  return heightInScreenSpace / (Screen::Current().Size.y / canvasHeight);
}

void KeyboardArea::OnUpdate(float /*deltaTime*/) {
  if (!Base::Approximately(KeyboardAreaUtils::GetScreenKeyboardHeight(), lastKeyboardScreenHeight)) MarkForRebuild();
}

void KeyboardArea::LayOutVertically() {
  RectTransform& element = Rectangle();
  const Canvas* const canvas = SafeAreaUtils::GetRootCanvas(element);
  if (!canvas) return;

  // The offset left by the last pass must go before measuring, or it would count in the new
  // distance.
  element.SetOffsetMin({element.OffsetMin().x, 0});
  const Rect screen = SafeAreaUtils::RectangleAt(Anchor::BottomLeft, canvas->Object(), *canvas);
  const float toScreenBottom = screen.Min.y - SafeAreaUtils::RectangleAt(Anchor::BottomLeft, Object(), *canvas).Min.y;
  lastKeyboardScreenHeight = KeyboardAreaUtils::GetScreenKeyboardHeight();
  const float keyboard =
      KeyboardAreaUtils::ConvertHeightFromScreenToCanvasSpace(lastKeyboardScreenHeight, screen.Size.y);
  // With the element's bottom at 50, the canvas's at 0 and a keyboard of 500, the offset is -50 +
  // 500 = 450; without a keyboard, -50 loses to a static offset of 20.
  element.SetOffsetMin({element.OffsetMin().x, std::max(staticBottomOffset, toScreenBottom + keyboard)});
}

}  // namespace Traffic
