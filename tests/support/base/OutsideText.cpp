/*
 * Supplies texts with line breaks, terminal sequences, broken UTF-8 and great length, and checks
 * that logged entries consist of printable lines of limited length, none of which passes for the
 * forged one.
 */
#include "tests/support/base/OutsideText.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace Testing {

std::vector<std::string> OutsideTexts() {
  const std::string forged(ForgedLine);
  // "31m" stands apart from \x9B because a hex escape would take the digits as its own.
  return {"line break\n" + forged + "\r\n" + forged,
          "separators\u2028" + forged + "\u2029" + forged + "\u0085" + forged,
          std::string("escape\x1B[2J\x1B]0;title\x07\x9B") + "31m", "not UTF-8 \xFF\xFE \xC0\xAF \xED\xA0\x80 \xE6\x9D",
          "five megabytes " + std::string(5 << 20, 'x')};
}

namespace {

/// The first byte of the line that a terminal would not show as text, or its length if there is none.
std::size_t FirstUnprintable(std::string_view line) {
  std::size_t index = 0;
  while (index < line.size()) {
    const auto lead = static_cast<unsigned char>(line[index]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return index;
      ++index;
      continue;
    }
    // Bytes 0x80 to 0xC1 can't begin a character: they are continuations, or leads of overlong
    // forms.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A character cut off by the end of the line counts as unprintable.
    if (length == 0 || index + length > line.size()) return index;
    const std::string_view character = line.substr(index, length);
    for (std::size_t next = 1; next < length; ++next) {
      if ((static_cast<unsigned char>(character[next]) & 0xC0U) != 0x80U) return index;
    }
    // U+0085 is C2 85, hence a control; ED A0 80 would be the surrogate U+D800; E0 followed by
    // less than A0 would fit in two bytes.
    const bool isControl = lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
    const bool isSurrogate = lead == 0xED && static_cast<unsigned char>(character[1]) >= 0xA0;
    const bool isOverlong = (lead == 0xE0 && static_cast<unsigned char>(character[1]) < 0xA0) ||
                            (lead == 0xF0 && static_cast<unsigned char>(character[1]) < 0x90) || lead > 0xF4;
    if (isControl || isSurrogate || isOverlong || character == "\u2028" || character == "\u2029") return index;
    index += length;
  }
  return line.size();
}

}  // namespace

void ExpectLinesOfOurs(const std::vector<std::string>& entries) {
  // What the sink appends to a line that it cut.
  constexpr std::size_t LargestCutNote = 40;
  for (const auto& entry : entries) {
    // Split at '\n' alone, so a '\r' or U+2028 left in an entry stays in its line and fails the
    // first check.
    for (const auto line : Base::Split(entry, '\n')) {
      SCOPED_TRACE(fmt::format("in the line {:.300}", line));
      EXPECT_EQ(FirstUnprintable(line), line.size()) << "a byte that isn't printable text";
      EXPECT_LE(line.size(), Base::LargestLogLine + LargestCutNote);
      // Trimmed, so that indenting the forged line doesn't hide it.
      EXPECT_FALSE(Base::Trim(line).starts_with(ForgedLine));
    }
  }
}

}  // namespace Testing
