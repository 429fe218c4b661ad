#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

// What an attacker puts into a text that the program logs, and what every line of the log must be all the same.
namespace Testing {

/// Each begins with its name, so that a test can find its line; the last is 5 MB long.
[[nodiscard]] std::vector<std::string> OutsideTexts();

/// The words that a text from outside puts at the start of a line of its own.
inline constexpr std::string_view ForgedLine = "error: forged";

/// Each line of the entries is whole and ours: no byte that ends a line, moves the terminal or isn't UTF-8, no line
/// that a text from outside began, and none longer than the console's bound.
void ExpectLinesOfOurs(const std::vector<std::string>& entries);

}  // namespace Testing
