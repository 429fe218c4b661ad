/*
 * Draws pictures and text into the frames that the canvas hands over, and reacts to the keyboard
 * and pointer state that Input provides. Text goes through a layout kept by its widget, which is
 * set again before each draw.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/Input.h"

namespace Engine {
namespace {

void DrawInFrame(IPainter& painter, TextLayout& layout, std::string_view markup, const TextStyle& style,
                 const Frame& frame, float opacity) {
  layout.Set(painter, markup, style, frame.Area.Size);
  // Moves the layout's origin from the pivot to the area's minimum corner, within the rectangle's
  // own coordinates.
  layout.Draw(painter, frame.ToScreen.Apply(Affine{.Origin = frame.Area.Min}), opacity);
}

void RemoveLastCharacter(std::string& utf8) {
  // UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9 the loop removes A9, and
  // the last step removes the lead byte C3. An empty string stays empty.
  const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!utf8.empty() && continuesACharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void Image::Draw(IPainter& painter, const Frame& frame, float opacity) {
  const Color tint = Tint.Faded(opacity);
  // A partial fill comes first: the corner setting has no effect until FillAmount reaches 1.
  if (FillAmount < 1) {
    DrawSpriteSector(painter, Picture, FillAmount, frame.Area, frame.ToScreen, tint);
  } else if (Corner > 0) {
    DrawSlicedSprite(painter, Picture, Corner, frame.Area, frame.ToScreen, tint);
  } else {
    DrawSprite(painter, Picture, frame.Area, frame.ToScreen, tint);
  }
}

void Text::Draw(IPainter& painter, const Frame& frame, float opacity) {
  DrawInFrame(painter, layout, Content, Style, frame, opacity);
}

void TextField::Draw(IPainter& painter, const Frame& frame, float opacity) {
  // The cursor is added only to the drawn string and never becomes part of Content.
  DrawInFrame(painter, layout, Input::Current().HasFocus(*this) ? Content + "|" : Content, Style, frame, opacity);
}

void TextField::OnUpdate(float /*deltaTime*/) {
  const Input& input = Input::Current();
  if (!input.HasFocus(*this)) return;
  // Input ends a frame's events at a key or a text, so a deletion and new text do not meet in one
  // frame.
  if (input.WentDown(KeyCode::Backspace)) RemoveLastCharacter(Content);
  Content += input.Typed();
}

void Button::OnPointerDown() {
  if (IsInteractable && VisualRoot) VisualRoot->Local.Scale = Vector3(PressedScale);
}

void Button::OnPointerUp() {
  // Whether interactable or not, or a button that was switched off while held would stay small.
  if (VisualRoot) VisualRoot->Local.Scale = Vector3(1);
}

void Button::OnPointerClick() {
  // Asked again here, so a button switched off while it was held raises nothing.
  if (IsInteractable) OnClick.Raise();
}

SceneObject& AddRectangle(SceneObject& parent, std::string name, const Placement& placement) {
  // Add returns the new component, and Object leads back from it to the child that was just made.
  return parent.AddChild(std::move(name)).Add<RectTransform>(placement).Object();
}

}  // namespace Engine
