#pragma once

#include <string>
#include <utility>

#include "base/Event.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class Image : public Graphic {
 public:
  /// With a corner size, the sprite is cut in thirds and only its middle stretches.
  explicit Image(Sprite picture, float corner = 0) : Picture(std::move(picture)), Corner(corner) {}
  explicit Image(Color tint) : Tint(tint) {}

  Sprite Picture;
  float Corner = 0;
  Color Tint = White;
  /// Below 1, only a sector is drawn, clockwise from the top.
  float FillAmount = 1;

  void Draw(IPainter& painter, const Frame& frame, float opacity) override;
};

/// Rich text that wraps and shrinks to stay inside its rectangle; see TextLayout.
class Text : public Graphic {
 public:
  Text(std::string content, const TextStyle& style) : Content(std::move(content)), Style(style) {}

  std::string Content;
  TextStyle Style;

  void Draw(IPainter& painter, const Frame& frame, float opacity) override;

 private:
  TextLayout layout;
};

/// One line that takes what is typed once it has been pressed. It shows a caret, and no background of its own.
class TextField : public Graphic {
 public:
  explicit TextField(const TextStyle& style) : Style(style) { TakesPointer = true; }

  std::string Content;
  TextStyle Style;

  void Draw(IPainter& painter, const Frame& frame, float opacity) override;

 private:
  void OnUpdate(float deltaTime) override;

  TextLayout layout;
};

/// An area that can be clicked. It draws nothing: its looks are the graphics below it.
class Button : public Graphic {
 public:
  static constexpr float PressedScale = 0.9f;

  Button() { TakesPointer = true; }

  /// A button that is not interactable still keeps the pointer from what lies beneath.
  bool IsInteractable = true;
  /// Shrinks while the button is held.
  Weak<SceneObject> VisualRoot;
  Base::Event<> OnClick;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
};

/// Adds a child that is a rectangle of the UI.
SceneObject& AddRectangle(SceneObject& parent, std::string name, const Placement& placement = {});

/// Adds a child that is a rectangle with one more component:
///
///   Text& title = AddWidget<Text>(panel, "Title", Placement::At(Anchor::Top, {0, -80}, {600, 90}), "Shop", style);
template <class Widget, class... Args>
Widget& AddWidget(SceneObject& parent, std::string name, const Placement& placement, Args&&... args) {
  return AddRectangle(parent, std::move(name), placement).Add<Widget>(std::forward<Args>(args)...);
}

}  // namespace Engine
