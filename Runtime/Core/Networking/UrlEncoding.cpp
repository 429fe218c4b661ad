#include "Runtime/Core/Networking/UrlEncoding.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Text.h"

namespace Corvana::Platform {
namespace {

std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

bool IsEscapeAt(std::string_view text, std::size_t index) {
  constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
  return text.size() - index >= 3 && text[index] == '%' && HexDigits.find(text[index + 1]) != std::string_view::npos &&
         HexDigits.find(text[index + 2]) != std::string_view::npos;
}

std::string Encode(std::string_view text, bool keepsEscapes) {
  constexpr std::string_view Kept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:,@";
  std::string encoded;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char letter = text[index];
    if (Kept.find(letter) != std::string_view::npos || (keepsEscapes && IsEscapeAt(text, index))) {
      encoded += letter;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) { return Encode(text, /*keepsEscapes=*/false); }

std::string PercentEncodeKeepingEscapes(std::string_view text) { return Encode(text, /*keepsEscapes=*/true); }

std::string CreateRequestUri(std::string_view url, const Base::TextMap& queryParams) {
  std::string uri(WithoutQuery(url));
  char separator = '?';
  for (const auto& [name, value] : queryParams) {
    uri += fmt::format("{}{}={}", std::exchange(separator, '&'), PercentEncode(name), PercentEncode(value));
  }
  return uri;
}

bool HasDotSegment(std::string_view url) {
  static constexpr std::array<std::string_view, 6> Spellings{".", "%2e", "..", ".%2e", "%2e.", "%2e%2e"};
  const auto segments = Base::Split(WithoutQuery(url), '/');
  return std::ranges::find_first_of(segments, Spellings, Base::EqualsIgnoringCase) != segments.end();
}

}  // namespace Corvana::Platform
