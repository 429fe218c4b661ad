/*
 * Turns SVG sources and text into SDL surfaces, and keeps the pixels of SVGs on disk when a folder
 * is given. A sprite first passes through Load, which remembers its source, stated size and hash;
 * the const Render then tries ReadKept, and otherwise rasterises, trims and passes the result to
 * Keep. The batch Render loads everything on the calling thread, since Load changes a map without
 * a lock, and only then shares out the rendering. Text goes through Face, which holds a bounded
 * number of open fonts.
 */
#include "engine/sdl/Rasterizer.h"

#include <array>
#include <atomic>
#include <cstring>
#include <thread>

#include <SDL_image.h>

#include "base/Console.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/scene/Assets.h"

namespace Engine::Sdl {
namespace {

/// Large, so that the whole pixels in which SDL measures are fine enough for any size.
constexpr int MeasuringSize = 256;
constexpr std::size_t MostOpenFaces = 32;

/// The number in the first attribute that begins that way. SDL would tell it only by rasterising the whole picture.
float StatedLength(std::string_view source, std::string_view opening) {
  const auto attribute = source.find(opening);
  if (attribute == std::string_view::npos) return 0;
  source.remove_prefix(attribute + opening.size());
  return Base::ParseNumber<float>(source.substr(0, source.find('"'))).value_or(0);
}

/// A kept picture: this header, then its rows of four bytes a pixel, top first.
struct KeptHeader {
  std::array<char, 4> Magic;
  std::uint32_t Width;
  std::uint32_t Height;
  std::uint32_t Format;
};
constexpr std::array<char, 4> KeptMagic{'X', 'P', 'X', '1'};
/// A folder that holds more is cleared at the start: what an update of the game's art leaves behind is never read
/// again.
constexpr std::size_t MostKeptFiles = 4000;

std::uint64_t HashOf(std::string_view bytes) {
  // FNV-1a, over the source and the rasteriser's version, whose pixels may differ from another's.
  std::uint64_t hash = 0xcbf29ce484222325;
  const auto add = [&hash](std::string_view more) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and would
    // flip the upper bits of the hash too.
    for (const char byte : more) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  };
  add(bytes);
  add(fmt::format("{}.{}.{}", SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL));
  return hash;
}

void ClearIfFull(const std::filesystem::path& folder) {
  std::error_code error;
  std::size_t count = 0;
  for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    if (++count > MostKeptFiles) break;
  }
  if (count > MostKeptFiles) {
    for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
      // A file that can't be removed doesn't end the loop: the increment that follows sets the
      // error anew, so that only a failure to walk the folder does.
      std::filesystem::remove(file->path(), error);
    }
  }
}

// The stream reads from the source's own memory, so the source must outlive it. The loader leaves
// the stream open, hence the explicit close.
Handle<SDL_Surface> RenderSvg(const std::string& source, int width, int height) {
  SDL_RWops* const stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  if (!stream) return nullptr;
  Handle<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, height));
  SDL_RWclose(stream);
  return surface;
}

}  // namespace

Rasterizer::Rasterizer(std::optional<std::filesystem::path> keptIn) : keptIn(std::move(keptIn)) {
  // Opening one face here makes missing fonts fail at construction, and not at the first text.
  if (TTF_Init() != 0 || !Face(FontWeight::Bold, MeasuringSize, 0)) {
    throw std::runtime_error(fmt::format("Cannot load the fonts: {}", TTF_GetError()));
  }
  if (!this->keptIn) return;
  try {
    Base::CreateFolder(*this->keptIn);
    ClearIfFull(*this->keptIn);
  } catch (const std::exception& error) {
    Base::Console::Warning("Pictures are rasterised at every start, since they can't be kept: {}", error.what());
    this->keptIn.reset();
  }
}

Rasterizer::~Rasterizer() {
  // The fonts must be closed before the library shuts down; left to the member's own destruction,
  // they would be closed after it.
  faces.clear();
  TTF_Quit();
}

Vector2 Rasterizer::NaturalSize(const Sprite& sprite) { return Load(sprite).Size; }

Handle<SDL_Surface> Rasterizer::Render(const Sprite& sprite, int longerSide) {
  return Render(Load(sprite), longerSide);
}

std::vector<Handle<SDL_Surface>> Rasterizer::Render(std::span<const Order> orders) {
  if (orders.empty()) return {};
  std::vector<const Drawing*> drawings;
  drawings.reserve(orders.size());
  // The pointers stay valid while later orders are loaded, because a map's entries don't move.
  for (const Order& order : orders) drawings.push_back(&Load(order.Picture));
  std::vector<Handle<SDL_Surface>> surfaces(orders.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each index is handed out once, so each thread writes to slots of its own and the vector
    // needs no lock.
    for (std::size_t index = next++; index < orders.size(); index = next++) {
      surfaces[index] = Render(*drawings[index], orders[index].LongerSide);
    }
  };
  {
    // The calling thread works too: 3 orders on 8 processors take 2 helpers. An unknown processor
    // count is reported as 0, which the inner maximum turns into 1, so the subtraction can't wrap.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), orders.size()) - 1;
    // Leaving this block joins the threads, so all the surfaces are finished before they are
    // returned.
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t count = 0; count < helpers; ++count) threads.emplace_back(work);
    work();
  }
  return surfaces;
}

Handle<SDL_Surface> Rasterizer::Render(const Drawing& drawing, int longerSide) const {
  if (drawing.Source.empty()) return nullptr;
  std::optional<std::filesystem::path> kept;
  if (keptIn) kept = *keptIn / fmt::format("{:016x}-{}.pixels", drawing.Hash, longerSide);
  if (kept) {
    if (auto surface = ReadKept(*kept, longerSide)) return surface;
  }

  auto surface = RenderSvg(drawing.Source, longerSide, longerSide);
  if (surface) {
    // Rounding can add an empty row or column, which would show as a seam between tiles.
    const Vector2 exact = drawing.Size * (static_cast<float>(longerSide) / std::max(drawing.Size.x, drawing.Size.y));
    // A picture of 20 by 30 at a longer side of 128 is exactly 85.33 wide, so a surface 86 wide is
    // cut to 85. The 0.01 keeps a product such as 63.9999 from losing a whole pixel. Only the
    // stated sides change: the pitch still belongs to the uncut surface, so rows must be found by
    // pitch.
    surface->w = std::clamp(static_cast<int>(exact.x + 0.01f), 1, surface->w);
    surface->h = std::clamp(static_cast<int>(exact.y + 0.01f), 1, surface->h);
    if (kept) Keep(*surface, *kept);
  }
  return surface;
}

Handle<SDL_Surface> Rasterizer::ReadKept(const std::filesystem::path& file, int longerSide) {
  std::optional<std::string> bytes;
  try {
    bytes = Base::ReadFile(file);
  } catch (const std::system_error&) {
    // Damage, or something else in the file's place: it is rasterised again, and kept over it where it can be.
    return nullptr;
  }
  KeptHeader header{};
  if (!bytes || bytes->size() < sizeof header) return nullptr;
  std::memcpy(&header, bytes->data(), sizeof header);
  constexpr std::uint32_t LongestSide = 1 << 14;
  // The sides are bounded before they are multiplied, so the product is at most 2^30 and can't
  // overflow. The exact length then guarantees that the row copies below stay within the bytes
  // read.
  if (header.Magic != KeptMagic || header.Width == 0 || header.Height == 0 || header.Width > LongestSide ||
      header.Height > LongestSide || bytes->size() != sizeof header + std::size_t{4} * header.Width * header.Height) {
    return nullptr;
  }
  // Damage that leaves the sides agreeing with the length would otherwise show as a picture of the wrong scale.
  if (std::max(header.Width, header.Height) != static_cast<std::uint32_t>(longerSide)) return nullptr;
  const int width = static_cast<int>(header.Width);
  const int height = static_cast<int>(header.Height);
  Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.Format));
  // The format comes from the file, and one with fewer bytes a pixel would have rows too short for
  // the copy below.
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  const std::size_t row = std::size_t{4} * header.Width;
  for (int line = 0; line < height; ++line) {
    std::memcpy(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(line) * surface->pitch,
                bytes->data() + sizeof header + row * static_cast<std::size_t>(line), row);
  }
  return surface;
}

void Rasterizer::Keep(const SDL_Surface& surface, const std::filesystem::path& file) const {
  if (surface.format->BytesPerPixel != 4) return;
  const KeptHeader header{.Magic = KeptMagic,
                          .Width = static_cast<std::uint32_t>(surface.w),
                          .Height = static_cast<std::uint32_t>(surface.h),
                          .Format = surface.format->format};
  const std::size_t row = std::size_t{4} * header.Width;
  if (sizeof header + row * header.Height > Base::MaxFileSize) return;
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.reserve(sizeof header + row * header.Height);
  for (int line = 0; line < surface.h; ++line) {
    bytes.append(static_cast<const char*>(surface.pixels) + static_cast<std::ptrdiff_t>(line) * surface.pitch, row);
  }
  try {
    Base::ReplaceFile(file, bytes);
  } catch (const std::system_error& error) {
    // Several threads can fail here at once; the exchange lets just the first of them warn.
    if (!hasWarnedOfKeeping.exchange(true))
      Base::Console::Warning("A rasterised picture can't be kept: {}", error.what());
  }
}

float Rasterizer::Measure(const std::string& text, Font font) {
  int width = 0;
  if (TTF_Font* face = Face(font.Weight, MeasuringSize, 0)) TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  // Text 512 pixels wide at the measuring size is 40 wide at size 20. A face that can't be opened
  // gives 0.
  return static_cast<float>(width) * font.Size / MeasuringSize;
}

Rasterizer::Lettering Rasterizer::Render(const std::string& text, FontWeight weight, int size, int thickening) {
  TTF_Font* const plain = Face(weight, size, 0);
  if (!plain) return {};
  // Read before the next call to Face, which may empty the cache and close the plain font. The
  // outline adds its thickness on the left and at the top: an ascent of 30 with a thickening of 2
  // starts the text at (2, 32).
  const Vector2 start(thickening, TTF_FontAscent(plain) + thickening);

  TTF_Font* const face = Face(weight, size, thickening);
  if (!face) return {};
  return {Handle<SDL_Surface>(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})), start};
}

const Rasterizer::Drawing& Rasterizer::Load(const Sprite& sprite) {
  // The entry is made before reading and stays after a failure, so a bad file is read and reported
  // once. Its empty source and zero size then tell callers that there is no picture.
  const auto [entry, isNew] = drawings.try_emplace(sprite.Path);
  Drawing& drawing = entry->second;
  if (!isNew) return drawing;

  Base::Console::CallAndReport([&] { drawing.Source = Assets::ReadFile(sprite.Path).value_or(""); });
  // The leading space keeps an attribute such as stroke-width from being taken for the width.
  drawing.Size = {StatedLength(drawing.Source, " width=\""), StatedLength(drawing.Source, " height=\"")};
  if (drawing.Size.x <= 0 || drawing.Size.y <= 0) {
    Base::Console::Error("The picture {} is missing, or is not an SVG file that states its size.", sprite.Path);
    drawing = {};
  }
  drawing.Hash = HashOf(drawing.Source);
  return drawing;
}

TTF_Font* Rasterizer::Face(FontWeight weight, int size, int thickening) {
  const std::tuple key(weight, size, thickening);
  if (const auto open = faces.find(key); open != faces.end()) return open->second.get();
  // This closes all the fonts at once, so a pointer from an earlier call must not be used after a
  // call that may open another face.
  if (faces.size() >= MostOpenFaces) faces.clear();

  const auto file =
      Assets::Folder() / "fonts" / (weight == FontWeight::Bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
  Handle<TTF_Font> face(TTF_OpenFont(file.c_str(), size));
  if (!face) return nullptr;
  // Without hinting, a text's width is in proportion to its size.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  TTF_SetFontOutline(face.get(), thickening);
  return faces.emplace(key, std::move(face)).first->second.get();
}

}  // namespace Engine::Sdl
