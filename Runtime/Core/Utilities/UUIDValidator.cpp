/*
 * Compares the text with a pattern letter by letter, so no part of it is parsed.
 */
#include "Runtime/Core/Utilities/UUIDValidator.h"

#include <algorithm>

namespace Corvana::Platform::UUIDValidator {

bool IsValidUUID(std::string_view accountId) {
  constexpr std::string_view Shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  constexpr std::string_view Digits = "0123456789abcdefABCDEF";
  // Ranges of unequal length are never equal, so an empty text or one in braces fails.
  return std::ranges::equal(accountId, Shape, [Digits](char letter, char place) {
    return place == '-' ? letter == '-' : Digits.find(letter) != std::string_view::npos;
  });
}

}  // namespace Corvana::Platform::UUIDValidator
