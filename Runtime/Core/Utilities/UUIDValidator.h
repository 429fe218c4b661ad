#pragma once

#include <string_view>

namespace Corvana::Platform::UUIDValidator {

/// Groups of 8, 4, 4, 4 and 12 hexadecimal digits of either case, joined by hyphens, and nothing else.
[[nodiscard]] bool IsValidUUID(std::string_view accountId);

}  // namespace Corvana::Platform::UUIDValidator
