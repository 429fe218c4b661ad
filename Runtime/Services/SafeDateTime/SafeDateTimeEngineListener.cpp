#include "Runtime/Services/SafeDateTime/SafeDateTimeEngineListener.h"

#include "API/SafeDateTime/SafeDateTime.h"
#include "Runtime/Core/Utilities/LastingObject.h"
#include "base/Console.h"
#include "engine/Application.h"

namespace Corvana::Services::DateTime {
namespace {

/// Null once the run that made it has ended.
Engine::Weak<SafeDateTimeEngineListener> instance;

}  // namespace

void SafeDateTimeEngineListener::Create() {
  if (instance) return Base::Console::Warning("A SafeDateTime Listener has already been created");
  instance = &Platform::AddLastingObject("SafeDateTimeEngineListener").Add<SafeDateTimeEngineListener>();
}

void SafeDateTimeEngineListener::OnCreate() {
  Listen(Engine::Application::Current().PauseChanged, [](bool pausing) { SafeDateTime::OnPause(pausing); });
}

void SafeDateTimeEngineListener::OnStart() { SafeDateTime::OnStart(); }

void SafeDateTimeEngineListener::OnUpdate(float /*deltaTime*/) { SafeDateTime::OnUpdate(); }

}  // namespace Corvana::Services::DateTime
