#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/Atlas.h"
#include "engine/sdl/Rasterizer.h"

namespace Engine::Sdl {

/// Draws the screen into a window, as large as fits, with bars around it. Pictures and text are rasterised for the
/// size at which they are seen, and kept while they are in use. What a frame draws is kept in order until its end, so
/// that the pictures that it sees first are rasterised together, on every processor.
class SdlPainter final : public IPainter {
 public:
  /// Keeps what it rasterises in that folder, when given, for a later start to read back; see Rasterizer.
  SdlPainter(SDL_Renderer& renderer, std::optional<std::filesystem::path> keptIn)
      : renderer(renderer), rasterizer(std::move(keptIn)), atlas(renderer) {}

  void BeginFrame();
  void EndFrame();

  /// Pixels of a picture for something other than the screen, such as the window's icon; kept as the others are.
  [[nodiscard]] Handle<SDL_Surface> Rasterise(const Sprite& sprite, int longerSide) {
    return rasterizer.Render(sprite, longerSide);
  }

  /// From the window's pixels, counted from its top left.
  [[nodiscard]] Vector2 ToScreen(Vector2 pixel) const { return toPixels.Undo(pixel); }

  void DrawTriangles(const Sprite& sprite, Vector2 fullSize, std::span<const Vertex> vertices, Color tint) override;
  [[nodiscard]] float MeasureText(std::string_view text, Font font) override;
  void DrawText(std::string_view text, Font font, float thickening, const Affine& toScreen, Color color) override;

 private:
  struct Picture {
    /// Null when it lies in the atlas.
    Handle<SDL_Texture> Texture;
    std::optional<Rect> InAtlas;
    /// Of lettering: its pixels around the start of its baseline.
    Rect Area;
    std::uint64_t LastUsed = 0;
  };

  /// A picture for which its frame waits: it is in the cache already, without pixels.
  struct Waiting {
    Picture* Place = nullptr;
    Rasterizer::Order Order;
  };

  /// Null for a plain colour.
  struct Drawn {
    const Picture* Picture = nullptr;
    std::size_t FirstVertex = 0;
    std::size_t VertexCount = 0;
    Color Tint;
  };

  template <class Key>
  using Cache = std::map<Key, Picture, std::less<>>;

  [[nodiscard]] bool IsOffScreen(std::span<const Vertex> vertices) const;
  const Picture* PictureOf(const Sprite& sprite, Vector2 fullSize);
  void Keep(const Picture* picture, std::span<const Vertex> vertices, Color tint);
  void RasteriseWaiting();
  Handle<SDL_Texture> Upload(SDL_Surface* surface);
  void Submit(const Picture& picture, std::span<const Vertex> vertices, Color tint);

  SDL_Renderer& renderer;
  Rasterizer rasterizer;
  Atlas atlas;
  Affine toPixels;
  std::uint64_t frame = 0;
  std::uint64_t atlasClearedAt = 0;
  Cache<std::tuple<std::string, int>> sprites;
  Cache<std::tuple<std::string, FontWeight, int, int>> letterings;
  std::vector<Waiting> waiting;
  std::vector<Drawn> drawn;
  std::vector<Vertex> drawnVertices;
  std::vector<SDL_Vertex> converted;
};

}  // namespace Engine::Sdl
