#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/sdl/Handles.h"

namespace Engine::Sdl {

/// Turns SVG files and text into pixels. Given a folder, it keeps there the pixels of every picture that it
/// rasterises, keyed by the picture's contents and its size, and a later start reads them back in place of
/// rasterising again; what can't be read or kept there is rasterised as without one.
class Rasterizer {
 public:
  struct Lettering {
    Handle<SDL_Surface> Pixels;
    /// Where the text starts on its baseline, from the top left.
    Vector2 Start{0};
  };

  /// Throws std::runtime_error when the fonts are missing.
  explicit Rasterizer(std::optional<std::filesystem::path> keptIn = std::nullopt);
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
    /// Of the source, for the name under which its pixels are kept.
    std::uint64_t Hash = 0;
  };

  const Drawing& Load(const Sprite& sprite);
  /// Any thread may call it.
  [[nodiscard]] Handle<SDL_Surface> Render(const Drawing& drawing, int longerSide) const;
  /// Null when nothing usable is kept there, which includes pixels whose longer side is not `longerSide` long.
  [[nodiscard]] static Handle<SDL_Surface> ReadKept(const std::filesystem::path& file, int longerSide);
  void Keep(const SDL_Surface& surface, const std::filesystem::path& file) const;
  TTF_Font* Face(FontWeight weight, int size, int thickening);

  std::optional<std::filesystem::path> keptIn;
  mutable std::atomic<bool> hasWarnedOfKeeping = false;
  std::map<std::string, Drawing, std::less<>> drawings;
  std::map<std::tuple<FontWeight, int, int>, Handle<TTF_Font>> faces;
};

}  // namespace Engine::Sdl
