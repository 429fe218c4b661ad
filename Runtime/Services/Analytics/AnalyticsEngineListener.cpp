#include "Runtime/Services/Analytics/AnalyticsEngineListener.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "Runtime/Services/Analytics/AnalyticsHelper.h"

namespace Corvana::Platform {

void AnalyticsEngineListener::CreateWithObserver(std::weak_ptr<IEngineObserver> observer) {
  constexpr std::string_view Name = "AnalyticsEngineListener";
  if (Engine::World::Current().Root().Find(Name)) return AnalyticsHelper::LogWarning("[{0}] Already created.", Name);
  AddLastingObject(Name).Add<AnalyticsEngineListener>(std::move(observer));
}

}  // namespace Corvana::Platform
