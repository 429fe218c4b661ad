#include "Runtime/Core/Logging/StringUtils.h"

#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Text.h"

namespace Corvana::Platform::StringUtils {

std::string Format(std::string_view text, fmt::format_args values) {
  if (!values.get(0)) return std::string(text);
  try {
    // A value may hold anything a server, a file or billing sent, so each is shown as its own text made fit for one
    // line; only the message, a constant of the program, breaks lines.
    fmt::dynamic_format_arg_store<fmt::format_context> shown;
    for (int index = 0; const auto value = values.get(index); ++index) {
      shown.push_back(Base::OneLogLine(fmt::vformat("{}", fmt::format_args(&value, 1)), Base::LargestQuote));
    }
    return fmt::vformat(text, shown);
  } catch (const fmt::format_error&) {
    return std::string(text);
  }
}

}  // namespace Corvana::Platform::StringUtils
