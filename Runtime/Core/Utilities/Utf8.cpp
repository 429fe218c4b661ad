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

}  // namespace Corvana::Platform
