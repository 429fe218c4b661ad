#pragma once

#include <string>
#include <string_view>

namespace Corvana::Platform {

/// Puts `replacement` in the place of each character outside ASCII, and `wideReplacement` in the place of each that
/// takes two UTF-16 units.
[[nodiscard]] std::string ReplaceNonAscii(std::string_view utf8, std::string_view replacement,
                                          std::string_view wideReplacement);

/// The bytes as UTF-8 text, in which each ill-formed piece has become one U+FFFD, as decoders do by Unicode's advice.
[[nodiscard]] std::string DecodeUtf8(std::string_view bytes);

/// The UTF-16 code units of the bytes as DecodeUtf8 reads them.
[[nodiscard]] std::u16string ToUtf16(std::string_view bytes);

}  // namespace Corvana::Platform
