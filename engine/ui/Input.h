#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "engine/Ambient.h"
#include "engine/Basics.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Graphic;

enum class KeyCode { Space, Backspace };

struct PointerEvent {
  enum class Kind { Move, Down, Up };

  Kind What;
  Vector2 ScreenPoint;
};

struct TypedText {
  std::string Utf8;
};

using InputEvent = std::variant<PointerEvent, KeyCode, TypedText>;

/// The pointer and the keys, as they stand in this frame.
class Input : public Ambient<Input> {
 public:
  [[nodiscard]] Vector2 PointerPosition() const { return pointerPosition; }

  /// Where the pointer went down in this frame, unless a graphic took it.
  [[nodiscard]] std::optional<Vector2> BoardPress() const { return boardPress; }

  [[nodiscard]] bool WentDown(KeyCode key) const { return pressedKey == key; }
  [[nodiscard]] const std::string& Typed() const { return typed; }

  /// The graphic that was pressed last has the keyboard.
  [[nodiscard]] bool HasFocus(const Graphic& graphic) const { return focused.Get() == &graphic; }

  /// From the window, or from a test.
  void Push(InputEvent event) { pending.push_back(std::move(event)); }

  /// Takes pending events up to the first press, key or text, so that two quick taps never merge into one frame.
  void BeginFrame();

 private:
  void Apply(const PointerEvent& event);
  void Apply(KeyCode key) { pressedKey = key; }
  void Apply(const TypedText& text) { typed = text.Utf8; }

  std::deque<InputEvent> pending;
  Vector2 pointerPosition{0};
  std::optional<Vector2> boardPress;
  std::optional<KeyCode> pressedKey;
  std::string typed;
  Weak<Graphic> held;
  Weak<Graphic> focused;
};

}  // namespace Engine
