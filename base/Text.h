#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale: letter case and white space are ASCII's.
namespace Base {

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view left, std::string_view right);

[[nodiscard]] std::string_view Trim(std::string_view text);

/// Empty, or white space only.
[[nodiscard]] bool IsBlank(std::string_view text);

/// Empty fields are kept, so there is always one more field than there are separators.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// How much of a text from outside a log line quotes, in bytes.
inline constexpr std::size_t LargestQuote = 200;

/// Text from outside (an answer's body, a peer's message) fit for one log line: backslashes, control characters, the
/// characters that end lines and bytes that are no UTF-8 are escaped, and what follows the first `largest` bytes is
/// left out, saying how much was. The bound counts an escape as long as it is shown.
[[nodiscard]] std::string ForLog(std::string_view text, std::size_t largest = LargestQuote);

/// How long one entry of the log may grow, in bytes, and one line as the console prints it (an entry's record around
/// its message).
inline constexpr std::size_t LargestLogMessage = 2000;
inline constexpr std::size_t LargestLogLine = 8000;

/// Any text made fit for one log line, as ForLog makes it, except that a backslash is shown as it is. So a text that
/// is fit already, quotes from ForLog included, passes unchanged, and a sink may make fit what an earlier one did.
[[nodiscard]] std::string OneLogLine(std::string_view text, std::size_t largest = LargestLogLine);

/// "True" or "False".
[[nodiscard]] std::string BoolText(bool value);

/// "true" or "false", in any letter case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

/// The whole text as a decimal number that fits the type.
template <class Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(std::to_address(text.begin()), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace Base
