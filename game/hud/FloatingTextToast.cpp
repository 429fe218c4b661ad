/*
 * Creates a text on a canvas of its own, and on start runs its pop, rise and fade side by side
 * until the object destroys itself.
 */
#include "game/hud/FloatingTextToast.h"

#include "game/hud/HudLayout.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

FloatingTextToast& FloatingTextToast::Create(SceneObject& parent, Vector2 anchor, Vector2 offset, const Look& look) {
  const TextStyle style{.Size = look.TextSize, .Outline = Color::Hex(0xBF3040)};
  Text& text = AddWidget<Text>(parent, "Toast", Placement::At(anchor, offset, {600, 2 * look.TextSize}), "", style);
  text.Object().Add<Canvas>(HudLayout::ToastOrder);
  return text.Object().Add<FloatingTextToast>(text, look);
}

void FloatingTextToast::OnStart() {
  Object().DestroyAfter(look.Duration);

  float& height = text.Rectangle().AnchoredPosition.y;
  Object().Local.Scale = Vector3(0.5f);
  Animate(Sequence().To(Object().Local.Scale, Vector3(1), 0.2s, Ease::OutBack));
  Animate(Sequence().To(height, height + look.Rise, look.Duration));
  // Fades over the last quarter: with 1.4 s the text stays opaque for 1.05 s and fades in the
  // remaining 0.35 s.
  Animate(Sequence().Wait(look.Duration * 0.75).To(Object().Add<CanvasGroup>().Alpha, 0, look.Duration * 0.25));
}

}  // namespace Traffic
