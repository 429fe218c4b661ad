#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Basics.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Corvana::Platform {

/// The application's life cycle, as the services see it.
class PlatformApplicationEvents : public std::enable_shared_from_this<PlatformApplicationEvents> {
 public:
  ~PlatformApplicationEvents();

  // Raised on the device's thread, not on the main thread.
  Base::Event<> ApplicationEnteredForeground;
  Base::Event<> ApplicationEnteredBackground;

  // Raised on the main thread.
  Base::Event<> OnApplicationUpdate;
  /// Once, when the facade is disposed.
  Base::Event<> PlatformDisposed;

  /// Begins to follow the frames and the activity.
  void Start();

  [[nodiscard]] std::string ToString() const;

 private:
  Engine::Weak<Engine::SceneObject> sceneObject;
};

using IPlatformApplicationEvents = PlatformApplicationEvents;

}  // namespace Corvana::Platform
