#pragma once

#include "API/Threading/IPlatformThreading.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// Points a configuration of the Adjust SDK at AdjustDelegate and makes the scene object "Adjust", unless that exists.
void SetupAdjustDelegate(Engine::JavaMembers& configuration, IPlatformThreading& threading);

}  // namespace Corvana::Platform
