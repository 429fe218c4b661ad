#pragma once

#include "base/Event.h"

namespace Corvana::Platform {

/// Raised on the device's thread, not on the main thread.
struct ILifecycleEventObserver {
  Base::Event<> ApplicationEnteredForeground;
  Base::Event<> ApplicationEnteredBackground;
};

/// Raised on the main thread, in every frame.
struct IGameEventObserver {
  Base::Event<> OnApplicationUpdate;
};

/// The system has no events to offer so far.
struct ISystemEventObserver {};

/// The application's life cycle, as the services see it.
struct IPlatformApplicationEvents : ILifecycleEventObserver, IGameEventObserver, ISystemEventObserver {
  /// Raised once, on the main thread, when the facade is disposed.
  Base::Event<> PlatformDisposed;
};

/// The device's side of the life cycle.
using IPlatformApplicationEventsBinding = ILifecycleEventObserver;

}  // namespace Corvana::Platform
