/*
 * Declares the build steps of the live-ops services, which share one BuildContext and depend on
 * their order.
 */
#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupDeepLink(BuildContext& build);
void SetupConfiguration(BuildContext& build);
// After the analytics, without which it does nothing.
void SetupRemoteConfig(BuildContext& build);
// After the remote config, which it needs.
void SetupABTest(BuildContext& build);
void SetupMetagameConnection(BuildContext& build);
void SetupAudiences(BuildContext& build);

}  // namespace Corvana::Platform
