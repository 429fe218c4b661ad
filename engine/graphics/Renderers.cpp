/*
 * Both renderers centre their box on the object by starting it at minus half its size, then
 * delegate the drawing.
 */
#include "engine/graphics/Renderers.h"

namespace Engine {

void SpriteRenderer::Draw(IPainter& painter, const Affine& toScreen) {
  DrawSprite(painter, Picture, {-Size / 2.0f, Size}, toScreen, Tint);
}

void TextRenderer::Draw(IPainter& painter, const Affine& toScreen) {
  layout.Set(painter, Content, Style, Size);
  layout.Draw(painter, toScreen.Apply(Affine{.Origin = -Size / 2.0f}), 1);
}

}  // namespace Engine
