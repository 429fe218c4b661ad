#include "Runtime/Services/Analytics/AnalyticsEngineListener.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "Runtime/Services/Analytics/AnalyticsHelper.h"
#include "engine/Application.h"

namespace Corvana::Platform {

using namespace Engine;

void AnalyticsEngineListener::CreateWithObserver(std::weak_ptr<IEngineObserver> observer) {
  constexpr std::string_view Name = "AnalyticsEngineListener";
  if (World::Current().Root().Find(Name)) return AnalyticsHelper::LogWarning("[{0}] Already created.", Name);
  AddLastingObject(Name).Add<AnalyticsEngineListener>(std::move(observer));
}

void AnalyticsEngineListener::OnCreate() {
  Listen(Application::Current().PauseChanged, [this](bool isPaused) {
    if (const auto observer = engineObserver.lock()) observer->OnPause(isPaused);
  });
}

void AnalyticsEngineListener::OnStart() {
  if (const auto observer = engineObserver.lock()) observer->OnStart();
}

}  // namespace Corvana::Platform
