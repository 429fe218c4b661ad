#include "base/Text.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Base {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char LowerLetter(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
char UpperLetter(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

enum class Backslash { Escaped, Shown };

/// The length of the UTF-8 character that the text starts with, when it is one that a log line may show as it is.
std::size_t ShownCharacter(std::string_view text, Backslash backslash) {
  const auto byte = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return lead == '\\' && backslash == Backslash::Escaped ? 0 : 1;
  const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || text.size() < length) return 0;
  char32_t point = lead & (0x7FU >> length);
  for (std::size_t index = 1; index < length; ++index) {
    if ((byte(index) & 0xC0U) != 0x80U) return 0;
    point = (point << 6U) | (byte(index) & 0x3FU);
  }
  constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
  const bool isEncoded = point >= Smallest.at(length) && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
  // The controls above ASCII, and the line and paragraph separators.
  const bool isShown = point > 0x9F && point != 0x2028 && point != 0x2029;
  return isEncoded && isShown ? length : 0;
}

std::string Escaped(char byte) {
  switch (byte) {
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
  }
}

std::string FitForLog(std::string_view text, std::size_t largest, Backslash backslash) {
  std::string fit;
  std::size_t index = 0;
  // The bound is on what is shown, so an escape counts as long as it is written.
  while (index < text.size()) {
    const std::size_t length = ShownCharacter(text.substr(index), backslash);
    const std::string shown = length == 0 ? Escaped(text[index]) : std::string(text.substr(index, length));
    if (fit.size() + shown.size() > largest) break;
    fit += shown;
    index += std::max<std::size_t>(length, 1);
  }
  if (index < text.size()) fit += fmt::format(" [and {} more bytes]", text.size() - index);
  return fit;
}

}  // namespace

std::string ForLog(std::string_view text, std::size_t largest) { return FitForLog(text, largest, Backslash::Escaped); }

std::string OneLogLine(std::string_view text, std::size_t largest) {
  return FitForLog(text, largest, Backslash::Shown);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerLetter);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperLetter);
  return upper;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, LowerLetter, LowerLetter);
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.push_back(text);
  return fields;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace Base
