#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupLeaderboards(BuildContext& build);

}  // namespace Corvana::Platform
