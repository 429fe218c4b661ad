#include "Runtime/Core/Networking/UrlEncoding.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Text.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
// These three mean nothing inside one segment or one query value.
constexpr std::string_view UnreservedAndInert = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:,@";

std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

std::string Encode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char letter : text) {
    if (kept.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) { return Encode(text, UnreservedAndInert); }

std::string EscapeDataString(std::string_view text) { return Encode(text, Unreserved); }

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
