#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"

#include <fmt/core.h>

#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/loop/MainThread.h"
#include "engine/scene/World.h"

namespace Corvana::Platform {
namespace {

using namespace Engine;

class GameObserver final : public Component {
 public:
  explicit GameObserver(Job onApplicationUpdate) : onApplicationUpdate(std::move(onApplicationUpdate)) {}

 private:
  void OnCreate() override { World::Current().KeepAcrossScenes(Object()); }
  void OnUpdate(float /*deltaTime*/) override { onApplicationUpdate(); }

  Job onApplicationUpdate;
};

}  // namespace

PlatformApplicationEvents::~PlatformApplicationEvents() {
  MainThread::Post([object = sceneObject] {
    if (object) object->Destroy();
  });
}

void PlatformApplicationEvents::Start() {
  const auto raising = [this](Base::Event<> PlatformApplicationEvents::* event) -> Job {
    return Weakly(shared_from_this(), [event](PlatformApplicationEvents& self) { (self.*event).Raise(); });
  };

  sceneObject =
      &World::Current().ActiveScene().AddChild("Corvana.Platform.ApplicationEvents.PlatformApplicationEvents");
  sceneObject->Add<GameObserver>(raising(&PlatformApplicationEvents::OnApplicationUpdate));
  foregroundSubscription = binding->ApplicationEnteredForeground.Subscribe(
      raising(&PlatformApplicationEvents::ApplicationEnteredForeground));
  backgroundSubscription = binding->ApplicationEnteredBackground.Subscribe(
      raising(&PlatformApplicationEvents::ApplicationEnteredBackground));
}

std::string PlatformApplicationEvents::ToString() const {
  const auto countOf = [](const Base::Event<>& event) {
    const std::size_t count = event.HandlerCount();
    return count > 0 ? std::to_string(count) : "";
  };
  return fmt::format(
      "ApplicationEvents: ApplicationEnteredForeground.invocationListCount={}, "
      "ApplicationEnteredBackground.invocationListCount={}",
      countOf(ApplicationEnteredForeground), countOf(ApplicationEnteredBackground));
}

}  // namespace Corvana::Platform
