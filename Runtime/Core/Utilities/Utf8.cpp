/*
 * Turns UTF-8 bytes into ASCII, well-formed UTF-8 or UTF-16. ToUtf16 runs DecodeUtf8 first, so its
 * own loop can take lengths from the lead bytes without further checks. ReplaceNonAscii looks at
 * single bytes and does not validate them.
 */
#include "Runtime/Core/Utilities/Utf8.h"

namespace Corvana::Platform {

std::string ReplaceNonAscii(std::string_view utf8, std::string_view replacement, std::string_view wideReplacement) {
  constexpr unsigned char FirstContinuation = 0x80, FirstLead = 0xC0, FirstLeadOfFour = 0xF0;
  std::string ascii;
  for (const char letter : utf8) {
    const auto byte = static_cast<unsigned char>(letter);
    // Continuation bytes (0x80 to 0xBF) match neither test and vanish, so a character gives one
    // replacement however long it is: C3 A9 gives one `replacement`, F0 9F 98 80 one
    // `wideReplacement`.
    if (byte < FirstContinuation) ascii += letter;
    if (byte >= FirstLead) ascii += byte < FirstLeadOfFour ? replacement : wideReplacement;
  }
  return ascii;
}

std::string DecodeUtf8(std::string_view bytes) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  constexpr unsigned char FirstContinuation = 0x80, LastContinuation = 0xBF;
  const auto byteAt = [bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };

  std::string text;
  text.reserve(bytes.size());
  for (std::size_t start = 0; start < bytes.size();) {
    const unsigned char lead = byteAt(start);
    // The length that the lead byte announces, and the range of the byte after it (Unicode's table 3-7).
    std::size_t length = 0;
    unsigned char low = FirstContinuation, high = LastContinuation;
    if (lead < FirstContinuation) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // The narrowed ranges keep out overlong forms (after E0 and F0), surrogates (after ED) and
      // points beyond U+10FFFF (after F4).
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }

    // A byte that can't lead leaves the length at 0, so the loop doesn't run and that one byte is
    // replaced.
    std::size_t end = start + 1;
    for (; end < start + length && end < bytes.size(); ++end) {
      const unsigned char next = byteAt(end);
      if (next < (end == start + 1 ? low : FirstContinuation) || next > (end == start + 1 ? high : LastContinuation)) {
        break;
      }
    }
    if (end - start == length) {
      text.append(bytes.substr(start, length));
    } else {
      text += Replacement;
    }
    // Goes on at the byte that broke the sequence, as it may begin a character: E2 82 41 gives
    // U+FFFD and then "A".
    start = end;
  }
  return text;
}

std::u16string ToUtf16(std::string_view bytes) {
  constexpr char32_t FirstSupplementary = 0x10000, HighSurrogate = 0xD800, LowSurrogate = 0xDC00;
  const std::string text = DecodeUtf8(bytes);
  std::u16string units;
  // UTF-16 never needs more units than UTF-8 needs bytes.
  units.reserve(text.size());
  for (std::size_t start = 0; start < text.size();) {
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte keeps fewer bits the longer the sequence; each continuation byte adds six.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = start + 1; next < start + length; ++next) {
      point = (point << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    if (point < FirstSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 leaves 0xF600, whose upper ten bits (0x3D) and lower ten (0x200) give D83D DE00.
      point -= FirstSupplementary;
      units += static_cast<char16_t>(HighSurrogate + (point >> 10));
      units += static_cast<char16_t>(LowSurrogate + (point & 0x3FF));
    }
    start += length;
  }
  return units;
}

}  // namespace Corvana::Platform
