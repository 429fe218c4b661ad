#include "API/Core/Error.h"

#include <fmt/core.h>

namespace Corvana::Platform {

std::string Error::ToString() const {
  std::string text = fmt::format("Error: [{}] {}", Code, Message);
  for (const auto& [key, value] : Metadata) text += fmt::format("\n- {0}: {1}", key, value.ToString());
  return text;
}

}  // namespace Corvana::Platform
