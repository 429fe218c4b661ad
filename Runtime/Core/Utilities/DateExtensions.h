#pragma once

#include <string>

#include "engine/host/Host.h"

namespace Corvana::Platform {
inline namespace DateExtensions {

/// In UTC and whole seconds, such as "2024-03-05T07:08:09Z". A reading without a zone counts as local time.
[[nodiscard]] inline std::string ToISO8601String(Base::DateTime date) {
  return Engine::Host::Pin()->ToUtc(date).WithoutFraction().ToString();
}

}  // namespace DateExtensions
}  // namespace Corvana::Platform
