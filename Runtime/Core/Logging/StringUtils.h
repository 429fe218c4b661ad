#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Corvana::Platform::StringUtils {

/// The text as it is when there are no values, or when it is malformed as a format. Each value is shown on one line
/// and cut after Base::LargestQuote bytes (Base::OneLogLine), whatever its type and format.
[[nodiscard]] std::string Format(std::string_view text, fmt::format_args values);

}  // namespace Corvana::Platform::StringUtils
