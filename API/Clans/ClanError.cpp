/*
 * Formats a clan error as its type's name and its reason.
 */
#include "API/Clans/ClanError.h"

#include <fmt/core.h>

namespace Corvana::Platform::Clans {

std::string ClanError::ToString() const { return fmt::format("{0}: {1}", Base::EnumName(Error), Reason); }

}  // namespace Corvana::Platform::Clans
