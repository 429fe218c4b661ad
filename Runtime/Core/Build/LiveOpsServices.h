#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupAudiences(BuildContext& build);

}  // namespace Corvana::Platform
