#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

/// Starts the clans at once; they wait for the account's authentication themselves.
void SetupClans(BuildContext& build);

}  // namespace Corvana::Platform
