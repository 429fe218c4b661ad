#pragma once

#include <cstdint>
#include <string>

namespace Corvana::Platform::LiveOps {

/// The game's account at the live-ops back end.
struct LiveOpsOptions {
  std::int32_t GameId = 0;
  /// Sent with every evaluation, and never logged.
  std::string ApiToken{};
};

}  // namespace Corvana::Platform::LiveOps
