/*
 * Declares four build steps; SetupAnalytics comes first, since notifications and Adjust are
 * skipped without it.
 */
#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupAnalytics(BuildContext& build);
void SetupSingular(BuildContext& build);
void SetupNotifications(BuildContext& build);
void SetupAdjust(BuildContext& build);

}  // namespace Corvana::Platform
