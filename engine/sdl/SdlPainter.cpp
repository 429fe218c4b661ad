/*
 * Records what a frame draws and submits it at the frame's end. DrawTriangles and DrawText store
 * vertices with pointers into the caches of sprites and letterings, and a sprite new to its cache
 * is queued in `waiting`. EndFrame rasterises that queue, submits the records in order, presents,
 * and only then drops cache entries, since the records point to them. BeginFrame must come before
 * any drawing: it sets `toPixels`, which decides both the sizes to rasterise and where vertices
 * land.
 */
#include "engine/sdl/SdlPainter.h"

#include <algorithm>
#include <numbers>

#include "engine/graphics/Screen.h"

namespace Engine::Sdl {
namespace {

constexpr SDL_Color BarColor{0x14, 0x1C, 0x3A, 0xFF};
constexpr std::uint64_t FramesKeptUnused = 300;
constexpr std::uint64_t FramesBetweenClearings = 60;

/// How many texels to rasterise for a length on the screen. Sizes go up by half octaves, so that something that grows
/// is not rasterised anew in every frame. Small things get up to twice their pixels, which keeps them crisp when they
/// are turned or lie between pixels.
int TexelsFor(float pixels) {
  constexpr float Fewest = 8;
  constexpr float MostOversampled = 512;
  constexpr float Most = 4096;
  // For 100 pixels, 141.4 are wanted, and the next half octave is 2^7.5, or 181. For 600 the
  // oversampling has run out, so 600 itself goes up to 724. Zero, negative lengths and NaN fail
  // the comparison below and give 8.
  const float wanted = std::max(pixels, std::min(pixels * std::numbers::sqrt2_v<float>, MostOversampled));
  const float halfOctaves = std::ceil(2 * std::log2(wanted > Fewest ? std::min(wanted, Most) : Fewest));
  return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

SDL_Color ToBytes(Color color) {
  const auto toByte = [](float part) { return static_cast<Uint8>(std::lrint(std::clamp(part, 0.0f, 1.0f) * 255)); };
  return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

}  // namespace

void SdlPainter::BeginFrame() {
  glm::ivec2 output;
  SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
  const Vector2 screen = Screen::Current().Size;
  const Vector2 room = Vector2(output) / screen;
  // The smaller ratio makes the whole screen fit: one of 1000 by 1000 units in 1920 by 1080 pixels
  // becomes 1080 square, with bars 420 wide. At least one pixel remains, so the scale is never
  // zero and can be undone.
  const glm::ivec2 size = glm::max(glm::round(screen * std::min(room.x, room.y)), 1.0f);
  const glm::ivec2 corner = (output - size) / 2;
  const Vector2 scale = Vector2(size) / screen;
  // The screen's y points up and the window's down, so the origin is the bottom left corner of the
  // area and y is negated.
  toPixels = {.X = {scale.x, 0}, .Y = {0, -scale.y}, .Origin = corner + glm::ivec2(0, size.y)};

  SDL_SetRenderDrawColor(&renderer, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderClear(&renderer);
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(&renderer, &viewport);
}

void SdlPainter::EndFrame() {
  RasteriseWaiting();
  // Should the atlas have no white, this has no texture at all, and SDL fills the triangles with
  // their plain colour.
  const Picture plain{.InAtlas = atlas.White()};
  for (const Drawn& item : drawn) {
    const Picture& picture = item.Picture ? *item.Picture : plain;
    // A picture whose file could not be rasterised is left out; a plain colour is drawn from the atlas's white.
    if (item.Picture && !picture.InAtlas && !picture.Texture) continue;
    Submit(picture, std::span(drawnVertices).subspan(item.FirstVertex, item.VertexCount), item.Tint);
  }
  drawn.clear();
  drawnVertices.clear();
  SDL_RenderPresent(&renderer);
  const auto isStale = [this](const auto& entry) {
    // Pictures in the atlas are exempt, because dropping one would not free its place there; they
    // go when the atlas is cleared.
    return !entry.second.InAtlas && frame - entry.second.LastUsed > FramesKeptUnused;
  };
  std::erase_if(sprites, isStale);
  std::erase_if(letterings, isStale);
  ++frame;

  // It fills up with sizes that are no longer seen. The wait is for a scene that needs more room than there is.
  if (atlas.IsFull() && frame - atlasClearedAt > FramesBetweenClearings) {
    // Any sprite this small may lie in the atlas, and its place would show another picture after
    // the clearing. Those seen again are queued anew.
    std::erase_if(sprites, [](const auto& entry) { return Atlas::Takes(std::get<int>(entry.first)); });
    atlas.Clear();
    atlasClearedAt = frame;
  }
}

void SdlPainter::DrawTriangles(const Sprite& sprite, Vector2 fullSize, std::span<const Vertex> vertices, Color tint) {
  if (tint.A <= 0 || IsOffScreen(vertices)) return;
  if (sprite.Path.empty()) return Keep(nullptr, vertices, tint);
  if (const Picture* picture = PictureOf(sprite, fullSize)) Keep(picture, vertices, tint);
}

// The vertices are copied, since the span need not outlive the call, and are referred to by index,
// because the vector may move as it grows.
void SdlPainter::Keep(const Picture* picture, std::span<const Vertex> vertices, Color tint) {
  drawn.push_back(
      {.Picture = picture, .FirstVertex = drawnVertices.size(), .VertexCount = vertices.size(), .Tint = tint});
  drawnVertices.insert(drawnVertices.end(), vertices.begin(), vertices.end());
}

void SdlPainter::RasteriseWaiting() {
  if (waiting.empty()) return;
  std::vector<Rasterizer::Order> orders;
  orders.reserve(waiting.size());
  for (const Waiting& picture : waiting) orders.push_back(picture.Order);
  auto pixels = rasterizer.Render(orders);
  for (std::size_t index = 0; index < waiting.size(); ++index) {
    Picture& picture = *waiting[index].Place;
    picture.InAtlas = pixels[index] ? atlas.Add(*pixels[index]) : std::nullopt;
    // Large pictures, and those for which the atlas has no room, get a texture of their own.
    // Without pixels the upload gives null, and EndFrame skips the picture.
    if (!picture.InAtlas) picture.Texture = Upload(pixels[index].get());
  }
  waiting.clear();
}

float SdlPainter::MeasureText(std::string_view text, Font font) { return rasterizer.Measure(std::string(text), font); }

void SdlPainter::DrawText(std::string_view text, Font font, float thickening, const Affine& toScreen, Color color) {
  const int size = TexelsFor(font.Size * toScreen.Scale().y * toPixels.X.x);
  const float unitsPerTexel = font.Size / static_cast<float>(size);
  // Rounded up to whole texels, so a slight thickening doesn't vanish: size 24 drawn at 91 texels
  // has 0.264 units a texel, and a thickening of 1 becomes 4 texels.
  const int outline = thickening > 0 ? static_cast<int>(std::ceil(thickening / unitsPerTexel)) : 0;

  const auto [entry, isNew] = letterings.try_emplace({std::string(text), font.Weight, size, outline});
  Picture& picture = entry->second;
  picture.LastUsed = frame;
  if (isNew) {
    // Unlike a sprite, text can't wait for the frame's end: its quad below needs the measured
    // area.
    const auto [pixels, start] = rasterizer.Render(std::string(text), font.Weight, size, outline);
    picture.Texture = Upload(pixels.get());
    // Relative to the baseline's start, with y up: 100 by 45 pixels whose text starts at (2, 32)
    // reach from (-2, -13) to (98, 32).
    if (pixels) picture.Area = {{-start.x, start.y - static_cast<float>(pixels->h)}, {pixels->w, pixels->h}};
  }
  if (!picture.Texture) return;

  const Rect area{picture.Area.Min * unitsPerTexel, picture.Area.Size * unitsPerTexel};
  Keep(&picture, QuadOf(area, toScreen), color);
}

// True only when all the points lie beyond the same edge, so a shape that passes a corner outside
// may still be drawn. No vertices at all also count as off screen.
bool SdlPainter::IsOffScreen(std::span<const Vertex> vertices) const {
  const Vector2 screen = Screen::Current().Size;
  const auto all = [vertices](auto test) { return std::ranges::all_of(vertices, test, &Vertex::Position); };
  return all([](Vector2 point) { return point.x <= 0; }) || all([](Vector2 point) { return point.y <= 0; }) ||
         all([screen](Vector2 point) { return point.x >= screen.x; }) ||
         all([screen](Vector2 point) { return point.y >= screen.y; });
}

const SdlPainter::Picture* SdlPainter::PictureOf(const Sprite& sprite, Vector2 fullSize) {
  const Vector2 natural = rasterizer.NaturalSize(sprite);
  if (natural == Vector2(0)) return nullptr;
  const Vector2 stretch = fullSize * toPixels.X.x / natural;
  // The more stretched direction decides: a picture of 100 by 50 shown at 200 by 200 pixels is
  // stretched by 2 and 4, so 400 pixels are asked for.
  const int longerSide = TexelsFor(std::max(natural.x, natural.y) * std::max(stretch.x, stretch.y));

  auto entry = sprites.find(std::tie(sprite.Path, longerSide));
  if (entry == sprites.end()) {
    entry = sprites.emplace(std::tuple(sprite.Path, longerSide), Picture{}).first;
    // The entry exists before its pixels do, so a second use in the same frame finds it and
    // doesn't queue it again.
    waiting.push_back({&entry->second, {sprite, longerSide}});
  }
  Picture& picture = entry->second;
  picture.LastUsed = frame;
  return &picture;
}

Handle<SDL_Texture> SdlPainter::Upload(SDL_Surface* surface) {
  // In the atlas's format, as the pictures are: a software renderer compiles its drawing anew for each format that it
  // reads, and text comes in another.
  Handle<SDL_Surface> converted;
  if (surface && surface->format->format != Atlas::Format) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, Atlas::Format, 0));
    surface = converted.get();
  }
  Handle<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(&renderer, surface) : nullptr);
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void SdlPainter::Submit(const Picture& picture, std::span<const Vertex> vertices, Color tint) {
  SDL_Texture* const texture = picture.InAtlas ? atlas.Texture() : picture.Texture.get();
  const Rect piece = picture.InAtlas.value_or(Rect{.Size = Vector2(1)});
  const SDL_Color color = ToBytes(tint);
  converted.clear();
  for (const Vertex& vertex : vertices) {
    // Snapped to the grid on which the graphics card rasterises, so that two tiles agree on the edge that they share.
    constexpr float SubpixelSteps = 16;
    const Vector2 pixel = glm::round(toPixels.Apply(vertex.Position) * SubpixelSteps) / SubpixelSteps;
    const Vector2 point = glm::clamp(vertex.SpritePoint, 0.0f, 1.0f);
    // Sprite points count y from the bottom, textures from the top. The clamp above keeps the
    // result inside the picture's own piece of the atlas.
    const Vector2 texel = piece.Min + piece.Size * Vector2(point.x, 1 - point.y);
    converted.push_back({{pixel.x, pixel.y}, color, {texel.x, texel.y}});
  }
  // Without an index list, each three consecutive vertices form a triangle.
  SDL_RenderGeometry(&renderer, texture, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

}  // namespace Engine::Sdl
