/*
 * Turns queued events into the pointer, key and text state of one frame, and calls the graphics
 * that are pressed, released or clicked.
 */
#include "engine/ui/Input.h"

#include "base/Console.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Input::BeginFrame() {
  boardPress.reset();
  pressedKey.reset();
  typed.clear();

  while (!pending.empty()) {
    const InputEvent event = std::move(pending.front());
    pending.pop_front();
    Base::Console::CallAndReport([&] { std::visit([this](const auto& content) { Apply(content); }, event); });

    const auto* pointer = std::get_if<PointerEvent>(&event);
    // With down, up, down queued, the first frame takes the first down, and the next takes the up
    // and the second down.
    if (!pointer || pointer->What == PointerEvent::Kind::Down) break;
  }
}

void Input::Apply(const PointerEvent& event) {
  pointerPosition = event.ScreenPoint;
  if (event.What == PointerEvent::Kind::Down) {
    // A press on no graphic clears both, so it also takes the keyboard focus away.
    held = focused = GraphicAt(pointerPosition);
    if (held) {
      held->OnPointerDown();
    } else {
      boardPress = pointerPosition;
    }
  } else if (event.What == PointerEvent::Kind::Up) {
    // The weak reference is tested again before the click, since OnPointerUp may destroy the
    // graphic.
    const Weak<Graphic> released = std::exchange(held, {});
    // Released first: a button that shrinks while it is held would otherwise lose clicks near its edge.
    if (released) released->OnPointerUp();
    if (released && GraphicAt(pointerPosition) == released.Get()) released->OnPointerClick();
  }
}

}  // namespace Engine
