#include "Runtime/Services/RemoteConfig/RemoteConfigEngineListener.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "base/Console.h"

namespace Corvana::Platform::RemoteConfig {
namespace {

constexpr std::string_view Name = "RemoteConfigEngineListener";

}  // namespace

void RemoteConfigEngineListener::CreateWithObserver(std::weak_ptr<IEngineObserver> observer) {
  RemoteConfigEngineListener* const instance = Instance();
  if (!instance) {
    AddLastingObject(Name).Add<RemoteConfigEngineListener>(std::move(observer));
  } else if (instance->engineObserver.expired()) {
    // A build that was dropped without being disposed left it behind, listening for nobody.
    instance->engineObserver = std::move(observer);
  } else {
    Base::Console::Warning("A RemoteConfig Listener has already been created");
  }
}

void RemoteConfigEngineListener::SetObserver(std::weak_ptr<IEngineObserver> observer) {
  if (RemoteConfigEngineListener* const instance = Instance()) instance->engineObserver = std::move(observer);
}

void RemoteConfigEngineListener::Dispose() {
  if (RemoteConfigEngineListener* const instance = Instance()) {
    instance->engineObserver.reset();
    instance->Object().Destroy();
  }
}

RemoteConfigEngineListener* RemoteConfigEngineListener::Instance() {
  const Engine::SceneObject* const object = Engine::World::Current().Root().Find(Name);
  return object ? object->Get<RemoteConfigEngineListener>() : nullptr;
}

}  // namespace Corvana::Platform::RemoteConfig
