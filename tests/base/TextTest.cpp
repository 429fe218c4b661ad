#include <gmock/gmock.h>

#include "base/Text.h"

namespace Base {
namespace {

TEST(TextTest, TextFromOutsideStaysOnOneLogLineAndIsCutWhereACharacterEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain café, 東京 and 🙂", "plain café, 東京 and 🙂"},
      {"a\r\nb\tc\\n", R"(a\r\nb\tc\\n)"},
      {"\x1B[31mred\x7F", R"(\x1B[31mred\x7F)"},
      // No UTF-8: a stray continuation, an overlong slash, a surrogate and a sequence cut short.
      {"\x80 \xC0\xAF \xED\xA0\x80 \xE6\x9D", R"(\x80 \xC0\xAF \xED\xA0\x80 \xE6\x9D)"},
      // A control above ASCII, and the line and paragraph separators.
      {"\u0085|\u2028|\u2029", R"(\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9)"},
  };
  for (const auto& [text, fit] : cases) EXPECT_EQ(ForLog(text), fit) << text;

  EXPECT_EQ(ForLog(std::string(5 << 20, 'x'), 4), "xxxx [and 5242876 more bytes]");
  EXPECT_EQ(ForLog("ab東京", 4), "ab [and 6 more bytes]");
  EXPECT_EQ(ForLog("abcd", 4), "abcd");
  // What is shown counts, escapes included.
  EXPECT_EQ(ForLog(std::string(5 << 20, '\n'), 8), R"(\n\n\n\n [and 5242876 more bytes])");
}

TEST(TextTest, ALogLineShowsABackslashAsItIsSoThatWhatIsFitPassesUnchanged) {
  EXPECT_EQ(OneLogLine("a\\b\n\x1B\u2028"), R"(a\b\n\x1B\xE2\x80\xA8)");
  for (const std::string text : {"a\nb\\c", "\xFF\u2029"}) {
    EXPECT_EQ(OneLogLine(OneLogLine(text)), OneLogLine(text));
    EXPECT_EQ(OneLogLine(ForLog(text)), ForLog(text));
  }
  EXPECT_EQ(OneLogLine(std::string(5 << 20, 'x')).size(),
            LargestLogLine + std::string(" [and 5234880 more bytes]").size());
}

}  // namespace
}  // namespace Base
