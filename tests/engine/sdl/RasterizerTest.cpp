/*
 * Checks that pictures rasterised from SVG files are kept in a folder and read back from it, and
 * that a damaged file or an unusable folder costs no more than rasterising again. Each new
 * Rasterizer on the same folder stands for another start of the program, so what it knows of
 * earlier pictures can only come from the files. The results are compared with Fresh, which is
 * rendered without a folder, and the console shows how often a failure was reported.
 */
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/sdl/Rasterizer.h"
#include "tests/support/base/ConsoleCapture.h"
#include "tests/support/base/Disk.h"

namespace Engine::Sdl {
namespace {

namespace fs = std::filesystem;

const Sprite Emblem{"art/ui/emblem.svg"};
constexpr int Side = 64;

// Copies row by row, because a surface's pitch may be longer than the four bytes a pixel that the
// row uses. The padding has no defined content and would spoil a comparison.
std::string PixelsOf(const SDL_Surface& surface) {
  std::string pixels;
  for (int line = 0; line < surface.h; ++line) {
    pixels.append(static_cast<const char*>(surface.pixels) + static_cast<std::ptrdiff_t>(line) * surface.pitch,
                  std::size_t{4} * static_cast<std::size_t>(surface.w));
  }
  return pixels;
}

class RasterizerTest : public testing::Test {
 protected:
  /// What the picture is without a folder to keep it in.
  static std::string Fresh() {
    auto surface = Rasterizer().Render(Emblem, Side);
    return surface ? PixelsOf(*surface) : "";
  }

  // Returns the first file found, which is the picture in question only while a single one is
  // kept. The path is empty if the folder is, and a missing folder throws.
  [[nodiscard]] fs::path Kept() const {
    for (const auto& file : fs::directory_iterator(folder / "Pictures")) return file.path();
    return {};
  }

  Testing::TemporaryFolder folder;
  Testing::ConsoleCapture console;
};

TEST_F(RasterizerTest, ALaterStartReadsBackWhatAnEarlierOneRasterised) {
  const auto first = Rasterizer(folder / "Pictures").Render(Emblem, Side);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PixelsOf(*first), Fresh());
  const fs::path kept = Kept();
  ASSERT_FALSE(kept.empty());

  // Marked, so that what the next start shows can only have come from the file.
  std::string bytes = Base::ReadFile(kept).value();
  // The file ends with the pixels, so this changes the last pixel and leaves the header and the
  // length valid.
  std::memset(bytes.data() + bytes.size() - 4, 0x7F, 4);
  Base::ReplaceFile(kept, bytes);
  const auto second = Rasterizer(folder / "Pictures").Render(Emblem, Side);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->w, first->w);
  EXPECT_EQ(second->h, first->h);
  EXPECT_EQ(PixelsOf(*second).substr(PixelsOf(*second).size() - 4), std::string(4, '\x7F'));

  // Another size is another picture.
  EXPECT_NE(Rasterizer(folder / "Pictures").Render(Emblem, Side * 2), nullptr);
  // One file for each size: the larger picture must not replace the smaller one.
  EXPECT_EQ(folder.Files().size(), 2);
  EXPECT_TRUE(console.TakeWarnings().empty());
}

TEST_F(RasterizerTest, WhatCantBeReadBackIsRasterisedAgainAndKeptOverIt) {
  ASSERT_NE(Rasterizer(folder / "Pictures").Render(Emblem, Side), nullptr);
  const fs::path kept = Kept();
  const std::string good = Base::ReadFile(kept).value();
  // The damages are done in turn to the same file. Each round ends with the good bytes back in
  // place, from which the next one starts. The file begins with four bytes of format mark, then
  // two sides of four bytes each, then the pixels.
  const auto damage = std::vector<std::pair<std::string, std::function<void()>>>{
      {"cut short", [&] { Base::ReplaceFile(kept, good.substr(0, good.size() - 1)); }},
      {"empty", [&] { Base::ReplaceFile(kept, ""); }},
      {"another header", [&] { Base::ReplaceFile(kept, "XPX2" + good.substr(4)); }},
      {"a size beyond any picture",
       [&] { Base::ReplaceFile(kept, good.substr(0, 4) + std::string(4, '\xFF') + good.substr(8)); }},
      {"one row as long as all its rows, which its length agrees with but the size in its name doesn't",
       [&] {
         std::uint32_t sides[2];
         std::memcpy(sides, good.data() + 4, sizeof sides);
         // The product of the sides stays the same, as with 64 by 64 turned into 4096 by 1, so a
         // check of the length alone would accept it.
         const std::uint32_t row[2] = {sides[0] * sides[1], 1};
         std::string bytes = good;
         std::memcpy(bytes.data() + 4, row, sizeof row);
         Base::ReplaceFile(kept, bytes);
       }},
      {"a pipe",
       [&] {
         fs::remove(kept);
         // Opening a pipe to read waits for a writer, and there is none here, so a reader that
         // didn't look at the kind of file first would hang.
         ASSERT_EQ(::mkfifo(kept.c_str(), 0600), 0);
       }},
  };
  for (const auto& [name, damageIt] : damage) {
    SCOPED_TRACE(name);
    damageIt();
    const auto again = Rasterizer(folder / "Pictures").Render(Emblem, Side);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(PixelsOf(*again), Fresh());
    // The repaired file must equal the first one byte by byte, so rasterising and writing are
    // repeatable.
    EXPECT_EQ(Base::ReadFile(kept), good);
  }
}

TEST_F(RasterizerTest, WithoutAPlaceToKeepThemPicturesAreRasterisedAsBefore) {
  // A plain file has the folder's name, so the folder can't be created.
  std::ofstream(folder / "Pictures") << "a file where the folder would be";
  const auto surface = Rasterizer(folder / "Pictures").Render(Emblem, Side);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(PixelsOf(*surface), Fresh());
  EXPECT_EQ(console.TakeWarnings().size(), 1);

  // A folder in which nothing can be written: the picture is shown, and said once.
  fs::remove(folder / "Pictures");
  Base::CreateFolder(folder / "Pictures");
  // Makes writes fail for as long as it lives, which is until the end of the test.
  const Testing::FailingDisk full;
  const auto orders = std::vector<Rasterizer::Order>{{Emblem, Side}, {Emblem, Side * 2}, {Emblem, Side * 4}};
  for (const auto& pixels : Rasterizer(folder / "Pictures").Render(orders)) EXPECT_NE(pixels, nullptr);
  // Three pictures failed to be kept, but one order of several gives one warning and not three.
  EXPECT_EQ(console.TakeWarnings().size(), 1);
}

}  // namespace
}  // namespace Engine::Sdl
