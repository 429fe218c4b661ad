#include "Runtime/Services/SafeDateTime/Jyv/BootTimePlugin.h"

#include "engine/Application.h"
#include "engine/java/JavaBridge.h"

namespace Jyv::Core {

Base::DateTime BootTimePlugin::GetUtcBootTime() {
  if (Engine::Application::Current().Info().Platform == Engine::RuntimePlatform::Editor) {
    return Base::DateTime::FromUnixSeconds(0);
  }
  const auto milliseconds =
      Engine::JavaClass("com.jyv.libs.core.DeviceInfoRetriever").CallStatic<std::int64_t>("getSystemBootTime");
  return Base::DateTime::FromUnixTime(std::chrono::milliseconds(milliseconds));
}

}  // namespace Jyv::Core
