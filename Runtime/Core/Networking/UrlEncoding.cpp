/*
 * Turns text into pieces of a URL and checks paths for segments that would change the route. One
 * byte-by-byte loop does the encoding; its callers differ only in the characters they keep and in
 * whether escapes already there survive. The checks read escapes without altering the text they
 * are given.
 */
#include "Runtime/Core/Networking/UrlEncoding.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "base/Text.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
// These three mean nothing inside one segment or one query value.
constexpr std::string_view UnreservedAndInert = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:,@";

std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

// The length is tested first, so that neither digit is read past the end: in "a%2" at index 1 two
// characters are left, and the answer is false. An index beyond the size would wrap the
// subtraction.
bool IsEscapeAt(std::string_view text, std::size_t index) {
  constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
  return text.size() - index >= 3 && text[index] == '%' && HexDigits.find(text[index + 1]) != std::string_view::npos &&
         HexDigits.find(text[index + 2]) != std::string_view::npos;
}

/// What to do with the "%XX" escapes that a text already has.
enum class Escapes { Encode, Keep };

std::string Encode(std::string_view text, std::string_view kept, Escapes escapes = Escapes::Encode) {
  std::string encoded;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char letter = text[index];
    // Keep adds only the "%" here; its two digits follow on the next turns, being in the kept set.
    // A "%" that starts no escape still becomes "%25".
    if (kept.find(letter) != std::string_view::npos || (escapes == Escapes::Keep && IsEscapeAt(text, index))) {
      encoded += letter;
    } else {
      // Without the cast, a byte above 0x7F could be formatted as a negative number; 0xC3 must
      // give "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) { return Encode(text, UnreservedAndInert); }

std::string PercentEncodeKeepingEscapes(std::string_view text) {
  return Encode(text, UnreservedAndInert, Escapes::Keep);
}

std::string EscapeDataString(std::string_view text) { return Encode(text, Unreserved); }

std::string CreateRequestUri(std::string_view url, const Base::TextMap& queryParams) {
  std::string uri(WithoutQuery(url));
  char separator = '?';
  for (const auto& [name, value] : queryParams) {
    // The exchange gives "?" once and "&" from then on. Without parameters the URL just loses its
    // query and fragment.
    uri += fmt::format("{}{}={}", std::exchange(separator, '&'), PercentEncode(name), PercentEncode(value));
  }
  return uri;
}

bool IsOneSegmentDecoded(std::string_view piece) {
  std::string decoded;
  for (std::size_t index = 0; index < piece.size(); ++index) {
    if (IsEscapeAt(piece, index)) {
      // IsEscapeAt has checked both digits, so stoi finds a number. "%2F" becomes "/", which the
      // last test refuses.
      decoded += static_cast<char>(std::stoi(std::string(piece.substr(index + 1, 2)), nullptr, 16));
      index += 2;
    } else {
      decoded += piece[index];
    }
  }
  return decoded.find_first_of("/\\") == std::string::npos && decoded != "." && decoded != "..";
}

bool HasDotSegment(std::string_view url) {
  // Lower case is enough, since the comparison ignores case.
  static constexpr std::array<std::string_view, 6> Spellings{".", "%2e", "..", ".%2e", "%2e.", "%2e%2e"};
  // Segment by segment, without a list of them, since every request is checked.
  for (std::string_view rest = WithoutQuery(url);;) {
    const std::size_t end = rest.find('/');
    const std::string_view segment = rest.substr(0, end);
    if (std::ranges::any_of(Spellings, [segment](auto dots) { return Base::EqualsIgnoringCase(segment, dots); })) {
      return true;
    }
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace Corvana::Platform
