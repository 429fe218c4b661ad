#pragma once

#include <memory>

#include "API/Logging/IPlatformLogger.h"

namespace Corvana::Platform {

/// The logger, or one that drops everything when it is null.
[[nodiscard]] std::shared_ptr<IPlatformLogger> OrSilent(std::shared_ptr<IPlatformLogger> logger);

}  // namespace Corvana::Platform
