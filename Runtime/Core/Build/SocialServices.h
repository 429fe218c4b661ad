#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupLeaderboards(BuildContext& build);
/// After the deep links, which it needs.
void SetupFriends(BuildContext& build);
/// Starts the clans at once; they wait for the account's authentication themselves.
void SetupClans(BuildContext& build);

}  // namespace Corvana::Platform
