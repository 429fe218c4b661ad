#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Guarded.h"
#include "base/OrderedMap.h"
#include "engine/java/JavaBridge.h"

namespace Device {

/// The Java analytics library. It keeps no event and sends nothing anywhere; a test listens to what it is told.
struct AnalyticsLibrary {
  struct Session {
    std::string AppId;
    /// Has the method "OnSessionClosed".
    Engine::JavaObject Listener;
  };

  Base::Guarded<std::optional<Session>> Started;
  /// A parameter may have no value.
  Base::Event<const std::string&, const Base::OrderedMap<std::optional<std::string>>&> EventLogged;
  Base::Event<const std::string&, const std::string&> HeaderSet;
  Base::Event<> UploadRequested;
};

void RegisterAnalytics(const std::shared_ptr<AnalyticsLibrary>& library);

}  // namespace Device
