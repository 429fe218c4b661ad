#include "Runtime/Core/ApplicationEvents/EngineListener.h"

#include "engine/Application.h"

namespace Corvana::Platform {

void EngineListener::OnCreate() {
  Listen(Engine::Application::Current().PauseChanged, [this](bool isPaused) {
    if (const auto observer = engineObserver.lock()) observer->OnPause(isPaused);
  });
}

void EngineListener::OnStart() {
  if (const auto observer = engineObserver.lock()) observer->OnStart();
}

}  // namespace Corvana::Platform
