#pragma once

#include "engine/java/JavaBridge.h"

namespace Corvana::Platform::EngineAndroidActivity {

/// The activity that Java calls take as their context.
[[nodiscard]] inline Engine::JavaObject Context() {
  return Engine::JavaClass(Engine::JavaPlayerClass).GetStatic<Engine::JavaObject>("currentActivity");
}

}  // namespace Corvana::Platform::EngineAndroidActivity
