/*
 * Passes the application's pause and quit events on to one observer, from a component on a lasting
 * object that is found again by its name.
 */
#include "Runtime/Services/Singular/SingularEngineListener.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "base/Console.h"
#include "engine/Application.h"

namespace Corvana::Platform {

using namespace Engine;

void SingularEngineListener::CreateWithObserver(std::weak_ptr<ISingularEngineObserver> observer) {
  constexpr std::string_view Name = "SingularEngineListener";
  if (World::Current().Root().Find(Name)) return Base::Console::Warning("[{0}] Already created.", Name);
  AddLastingObject(Name).Add<SingularEngineListener>(std::move(observer));
}

void SingularEngineListener::OnCreate() {
  Application& application = Application::Current();
  Listen(application.PauseChanged, [this](bool isPaused) {
    // Locking keeps the observer alive during the call; once it is gone, the event is dropped and
    // the component stays.
    if (const auto observer = engineObserver.lock()) observer->OnApplicationPause(isPaused);
  });
  Listen(application.Quitting, [this] {
    if (const auto observer = engineObserver.lock()) observer->OnApplicationQuit();
  });
}

}  // namespace Corvana::Platform
