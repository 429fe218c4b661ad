// The yardstick: nothing but SDL, in the game's window, with one plain texture drawn wherever the game drew a sprite.
// Usage: bare_window FOLDER, where game_window has left its sprites.

#include <cstdint>
#include <filesystem>

#include <SDL.h>

#include "bench/window/Figures.h"

namespace {

// Turns fractions of the screen into window pixels: "0.5 0.25 0.1 0.1" in a window of 400 by 800
// becomes x 200, y 200, width 40, height 80. Reading ends at the first line that does not parse,
// and a file that cannot be opened gives no sprites.
std::vector<SDL_FRect> ReadSprites(const std::filesystem::path& file, float width, float height) {
  std::vector<SDL_FRect> sprites;
  std::ifstream lines(file);
  for (SDL_FRect part; lines >> part.x >> part.y >> part.w >> part.h;) {
    sprites.push_back({part.x * width, part.y * height, part.w * width, part.h * height});
  }
  return sprites;
}

SDL_Texture* CreateTexture(SDL_Renderer* renderer) {
  constexpr int Side = 64;
  const std::vector<std::uint32_t> pixels(std::size_t{Side} * Side, 0xC093D664);
  SDL_Texture* const texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Side, Side);
  // The last argument is the length of a row in bytes, 64 * 4 = 256, not in pixels.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), Side * sizeof(std::uint32_t));
  // The pixels' alpha is 0xC0, so with blending on each sprite is mixed with what lies beneath it.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  const std::filesystem::path folder = argv[1];

  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = desktop.h * 9 / 10;
  // Multiplied before dividing, as 1125 / 2436 alone is 0 in integers. A usable height of 1000
  // gives a window 900 high and 415 wide.
  const int width = height * 1125 / 2436;
  SDL_Window* const window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Catches a failed window as well, since SDL makes no renderer for a null one.
  if (!renderer) return EXIT_FAILURE;
  SDL_Texture* const texture = CreateTexture(renderer);

  const auto frameOf = [&](const char* screen) {
    // Captures by value, because the frame function outlives this call. The file is read once,
    // here, so no timed frame includes reading it.
    return [=, sprites = ReadSprites(folder / screen, static_cast<float>(width), static_cast<float>(height))] {
      SDL_PumpEvents();
      SDL_RenderClear(renderer);
      for (const SDL_FRect& sprite : sprites) SDL_RenderCopyF(renderer, texture, nullptr, &sprite);
      SDL_RenderPresent(renderer);
    };
  };

  // The first frame is presented before the clock is read, so the start time covers it.
  frameOf("home")();
  Figures::Print("start_ms", Figures::MillisecondsSinceLaunch());
  Figures::Print("frame_ms", Figures::MedianFrame(frameOf("level")));
  Figures::Print("memory_mb", Figures::ResidentMegabytes());
  SDL_Quit();
}
