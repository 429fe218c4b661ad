#include "engine/sdl/Atlas.h"

namespace Engine::Sdl {
namespace {

constexpr int Side = 1024;

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer)
    : texture(SDL_CreateTexture(&renderer, Format, SDL_TEXTUREACCESS_STATIC, Side, Side)) {
  SDL_SetTextureBlendMode(Texture(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(Texture(), SDL_ScaleModeLinear);
  AddWhite();
}

std::optional<Rect> Atlas::Add(const SDL_Surface& picture) {
  if (!texture || picture.format->format != Format || !Takes(std::max(picture.w, picture.h))) return std::nullopt;
  Shelf* const shelf = ShelfFor(picture.w, picture.h);
  if (!shelf) {
    isFull = true;
    return std::nullopt;
  }

  const SDL_Rect place{shelf->Filled, shelf->Top, picture.w, picture.h};
  SDL_UpdateTexture(Texture(), &place, picture.pixels, picture.pitch);
  shelf->Filled += picture.w;
  // From the middle of the first texel to the middle of the last, so that no neighbour is filtered in.
  return Rect{(Vector2(place.x, place.y) + 0.5f) / Vector2(Side), Vector2(place.w - 1, place.h - 1) / Vector2(Side)};
}

void Atlas::Clear() {
  shelves.clear();
  isFull = false;
  AddWhite();
}

void Atlas::AddWhite() {
  // Larger than one texel, so that filtering between texels finds only white.
  constexpr int WhiteSide = 4;
  const Handle<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, WhiteSide, WhiteSide, 32, Format));
  if (pixels) SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
  white = pixels ? Add(*pixels) : std::nullopt;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    if (height <= shelf.Height && 4 * height > 3 * shelf.Height && shelf.Filled + width <= Side) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
  return top + height <= Side ? &shelves.emplace_back(top, height) : nullptr;
}

}  // namespace Engine::Sdl
