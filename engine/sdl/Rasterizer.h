#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/sdl/Handles.h"

namespace Engine::Sdl {

/// Turns SVG files and text into pixels.
class Rasterizer {
 public:
  struct Lettering {
    Handle<SDL_Surface> Pixels;
    /// Where the text starts on its baseline, from the top left.
    Vector2 Start{0};
  };

  /// Throws std::runtime_error when the fonts are missing.
  Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;
  ~Rasterizer();

  /// The size that the file states; zero, with one error line, for a file that can't be read.
  [[nodiscard]] Vector2 NaturalSize(const Sprite& sprite);

  /// With its longer side that many pixels long. Null when the file can't be read.
  [[nodiscard]] Handle<SDL_Surface> Render(const Sprite& sprite, int longerSide);

  struct Order {
    Sprite Picture;
    int LongerSide = 0;
  };
  /// The same for each order, on as many threads as there are processors: a start, or a new level, asks for dozens.
  [[nodiscard]] std::vector<Handle<SDL_Surface>> Render(std::span<const Order> orders);

  [[nodiscard]] float Measure(const std::string& text, Font font);

  /// In white. The size and the thickening are in pixels.
  [[nodiscard]] Lettering Render(const std::string& text, FontWeight weight, int size, int thickening);

 private:
  struct Drawing {
    std::string Source;
    Vector2 Size{0};
  };

  const Drawing& Load(const Sprite& sprite);
  /// Any thread may call it.
  [[nodiscard]] static Handle<SDL_Surface> Render(const Drawing& drawing, int longerSide);
  TTF_Font* Face(FontWeight weight, int size, int thickening);

  std::map<std::string, Drawing, std::less<>> drawings;
  std::map<std::tuple<FontWeight, int, int>, Handle<TTF_Font>> faces;
};

}  // namespace Engine::Sdl
