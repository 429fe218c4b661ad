#pragma once

#include <string>
#include <string_view>

namespace Corvana::Platform {

/// Puts `replacement` in the place of each character outside ASCII, and `wideReplacement` in the place of each that
/// takes two UTF-16 units.
[[nodiscard]] std::string ReplaceNonAscii(std::string_view utf8, std::string_view replacement,
                                          std::string_view wideReplacement);

}  // namespace Corvana::Platform
