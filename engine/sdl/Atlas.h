#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/sdl/Handles.h"

namespace Engine::Sdl {

/// One texture for many small pictures, so that a board of tiles is drawn without switching textures a thousand times.
class Atlas {
 public:
  static constexpr Uint32 Format = SDL_PIXELFORMAT_RGBA32;

  explicit Atlas(SDL_Renderer& renderer);

  /// Whether a picture with a longer side of that many pixels is small enough.
  [[nodiscard]] static bool Takes(int longerSide) { return longerSide <= 128; }

  [[nodiscard]] SDL_Texture* Texture() const { return texture.get(); }

  /// A few white texels, for a plain colour: drawn from the same texture as the pictures, it needs no other state of
  /// the graphics card's, which a software renderer would compile anew in each program.
  [[nodiscard]] const std::optional<Rect>& White() const { return white; }

  /// Where the picture now lies, as fractions from the texture's top left. Nothing when it is large, or there is no
  /// room.
  [[nodiscard]] std::optional<Rect> Add(const SDL_Surface& picture);

  /// A picture has been turned away for lack of room.
  [[nodiscard]] bool IsFull() const { return isFull; }
  void Clear();

 private:
  /// A row of pictures of about one height, filled from the left.
  struct Shelf {
    int Top;
    int Height;
    int Filled = 0;
  };

  Shelf* ShelfFor(int width, int height);
  void AddWhite();

  Handle<SDL_Texture> texture;
  std::vector<Shelf> shelves;
  bool isFull = false;
  std::optional<Rect> white;
};

}  // namespace Engine::Sdl
