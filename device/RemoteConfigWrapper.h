#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Guarded.h"
#include "engine/java/JavaBridge.h"

namespace Device {

/// The Java side of remote configuration. It does nothing with what it is given, and keeps all of it.
struct RemoteConfigWrapper {
  /// The context of each "Init".
  Base::Guarded<std::vector<Engine::JavaObject>> Contexts;
  /// Each document of "SetData", in order.
  Base::Guarded<std::vector<std::string>> Documents;
};

void RegisterRemoteConfig(const std::shared_ptr<RemoteConfigWrapper>& wrapper);

}  // namespace Device
