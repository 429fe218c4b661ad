#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupAnalytics(BuildContext& build);

}  // namespace Corvana::Platform
