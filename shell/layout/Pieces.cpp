/*
 * Makes the widgets that the pages and popups are put together from, each a small tree of
 * rectangles, images and labels. Patches, cards, banners and counters are all built on AddPicture.
 * A text button is a NonDrawingButton with a ButtonFace below its VisualRoot, and what comes back
 * is the label, from which callers find the face as its parent.
 */
#include "shell/layout/Pieces.h"

#include <algorithm>

#include <fmt/core.h>

namespace UI {

using namespace Engine;

namespace {

// Chooses its sprite anew on every draw, so a change of IsInteractable shows without anyone
// telling the face. It needs a NonDrawingButton among its parents.
class ButtonFace : public Image {
 public:
  ButtonFace(const Sprite& enabled, float corner) : Image(enabled, corner), enabled(enabled) {}

  void Draw(IPainter& painter, const Frame& frame, float opacity) override {
    Picture = Object().GetInParents<NonDrawingButton>()->IsInteractable ? enabled : disabled;
    Image::Draw(painter, frame, opacity);
  }

 private:
  Sprite enabled;
  Sprite disabled = Art("ui/button_grey");
};

/// The room for a label on a nine-slice that has a lip at the bottom.
Placement AboveLip(float corner, float sideMargin) {
  // The larger inset at the bottom lifts the text off the lip: a corner of 64 gives about 10.7
  // above and 32 below.
  return Placement::Inset(sideMargin, corner / 6, sideMargin, corner / 2);
}

}  // namespace

Sprite Art(std::string_view name) { return {fmt::format("art/{}.svg", name)}; }

// Anchored positions grow upwards, so a distance down from the top edge is negated.
Placement FromTop(float x, float y, Vector2 size) { return Placement::At(Anchor::Top, {x, -y}, size); }

Placement FromBottom(float x, float y, Vector2 size) { return Placement::At(Anchor::Bottom, {x, y}, size); }

Placement Centered(float x, float y, Vector2 size) { return Placement::At(Anchor::Center, {x, y}, size); }

TextStyle Prose(float size, TextAlignment alignment) {
  constexpr Color SoftInk = Color::Hex(0x4A5680);
  return {.Size = size, .Alignment = alignment, .Fill = SoftInk};
}

SceneObject& AddPicture(SceneObject& parent, std::string_view art, const Placement& placement, float corner) {
  return AddWidget<Image>(parent, std::string(art), placement, Art(art), corner).Object();
}

Text& AddLabel(SceneObject& parent, std::string name, const Placement& placement, std::string_view content,
               const TextStyle& style) {
  return AddWidget<Text>(parent, std::move(name), placement, std::string(content), style);
}

SceneObject& AddPatch(SceneObject& parent, const Placement& placement, Color color, float corner) {
  SceneObject& patch = AddPicture(parent, "ui/rounded_rect", placement, corner);
  patch.Require<Image>().Tint = color;
  return patch;
}

SceneObject& AddCard(SceneObject& parent, const Placement& placement) {
  return AddPicture(parent, "ui/card", placement, 64);
}

Text& AddBanner(SceneObject& parent, const Placement& placement, std::string_view title) {
  constexpr float Corner = 64;
  SceneObject& banner = AddPicture(parent, "ui/banner", placement, Corner);
  return AddLabel(banner, "Title", AboveLip(Corner, 60), title, Theme::Outlined(88));
}

Text& AddCounter(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon) {
  // A corner of half the height makes the ends of the pill full half circles.
  SceneObject& pill = AddPicture(parent, "ui/pill", placement, placement.SizeDelta.y / 2);
  // AddPicture named the object after its art, which would be the same for all counters.
  pill.Name = std::move(name);
  AddPicture(pill, icon, Placement::At(Anchor::Left, {26, 0}, Square(116)));
  return AddLabel(pill, "Label", Placement::Inset(90, 0, 26, 0), "", {.Size = 52});
}

NonDrawingButton& AddButton(SceneObject& parent, std::string name, const Placement& placement) {
  auto& button = AddWidget<NonDrawingButton>(parent, std::move(name), placement);
  button.VisualRoot = &AddRectangle(button.Object(), "Visual");
  return button;
}

Text& AddButtonFace(SceneObject& parent, const Placement& placement, std::string_view art, std::string_view text) {
  const float height = placement.SizeDelta.y;
  // Corner, margins and type size all follow from the height, so the placement must have a real
  // one. A height of 180 gives a corner of 81; at 250 it would be 112.5 and is held at 90.
  const float corner = std::min(height * 0.45f, 90.0f);
  SceneObject& face = AddWidget<ButtonFace>(parent, "Face", placement, Art(art), corner).Object();
  return AddLabel(face, "Label", AboveLip(corner, corner * 0.6f), text, Theme::Outlined(height * 0.43f));
}

Text& AddTextButton(SceneObject& parent, std::string name, const Placement& placement, std::string_view art,
                    std::string_view text) {
  const NonDrawingButton& button = AddButton(parent, std::move(name), placement);
  // The button's placement is passed for its height, from which the face derives its sizes; the
  // position it also sets is replaced below.
  Text& label = AddButtonFace(*button.VisualRoot, placement, art, text);
  // The face fills the button, also when a layout makes that wider.
  Placement& face = label.Object().Parent()->Require<RectTransform>();
  // Assigning through a Placement reference resets only that part of the RectTransform.
  face = {};
  return label;
}

void OnTap(NonDrawingButton& button, Job job) { button.Listen(button.OnClick, std::move(job)); }

}  // namespace UI
