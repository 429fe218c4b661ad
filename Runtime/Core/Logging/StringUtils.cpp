#include "Runtime/Core/Logging/StringUtils.h"

#include <fmt/format.h>

namespace Corvana::Platform::StringUtils {

std::string Format(std::string_view text, fmt::format_args values) {
  if (!values.get(0)) return std::string(text);
  try {
    return fmt::vformat(text, values);
  } catch (const fmt::format_error&) {
    return std::string(text);
  }
}

}  // namespace Corvana::Platform::StringUtils
