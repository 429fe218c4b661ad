#include "Runtime/Core/Utilities/Utf8.h"

namespace Corvana::Platform {

std::string ReplaceNonAscii(std::string_view utf8, std::string_view replacement, std::string_view wideReplacement) {
  constexpr unsigned char FirstContinuation = 0x80, FirstLead = 0xC0, FirstLeadOfFour = 0xF0;
  std::string ascii;
  for (const char letter : utf8) {
    const auto byte = static_cast<unsigned char>(letter);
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
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }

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
    start = end;
  }
  return text;
}

}  // namespace Corvana::Platform
