#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupLeaderboards(BuildContext& build);
/// After the deep links, which it needs.
void SetupFriends(BuildContext& build);

}  // namespace Corvana::Platform
