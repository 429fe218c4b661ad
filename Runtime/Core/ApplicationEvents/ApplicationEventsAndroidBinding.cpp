#include "Runtime/Core/ApplicationEvents/ApplicationEventsAndroidBinding.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {

using namespace Engine;

void ApplicationEventsAndroidBinding::Start() {
  const Job onResumed = Weakly(shared_from_this(), &ApplicationEventsAndroidBinding::OnActivityResumed);
  const Job onStopped = Weakly(shared_from_this(), &ApplicationEventsAndroidBinding::OnActivityStopped);
  const JavaObject observer("com.corvanaworks.platform.core.applicationevents.IAndroidLifecycleEventObserver",
                            JavaMembers()
                                .Method("OnActivityCreated", [] {})
                                .Method("OnActivityResumed", onResumed)
                                .Method("OnActivityStopped", onStopped)
                                .Method("OnActivityDestroyed", [] {}));
  JavaClass("com.corvanaworks.platform.core.applicationevents.ApplicationEvents")
      .CallStatic("register", EngineAndroidActivity::Context(), observer);
}

}  // namespace Corvana::Platform
