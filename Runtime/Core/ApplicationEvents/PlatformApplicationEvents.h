#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/ApplicationEvents/IPlatformApplicationEvents.h"
#include "engine/Basics.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Corvana::Platform {

class PlatformApplicationEvents final : public IPlatformApplicationEvents,
                                        public std::enable_shared_from_this<PlatformApplicationEvents> {
 public:
  explicit PlatformApplicationEvents(std::shared_ptr<IPlatformApplicationEventsBinding> binding)
      : binding(std::move(binding)) {}
  ~PlatformApplicationEvents();

  /// Begins to follow the frames and the activity.
  void Start();

  [[nodiscard]] std::string ToString() const;

 private:
  const std::shared_ptr<IPlatformApplicationEventsBinding> binding;
  Engine::Weak<Engine::SceneObject> sceneObject;
  Base::Subscription foregroundSubscription;
  Base::Subscription backgroundSubscription;
};

}  // namespace Corvana::Platform
