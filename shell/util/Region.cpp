/*
 * Keeps a copy of the region code, language and time zone that the device's Java class reports, so
 * the getters read members and don't cross into Java each time.
 */
#include "shell/util/Region.h"

#include "engine/java/JavaBridge.h"

namespace Jyv {

using namespace Engine;

void Region::UpdateInfo() {
  if (Region* region = Instance()) region->AskDevice();
}

std::string Region::Read(std::string Region::* field) {
  // Null once the application is quitting and the object has gone.
  const Region* region = Instance();
  return region ? region->*field : "";
}

void Region::OnCreate() {
  Listen(Application::Current().PauseChanged, [this](bool /*isPaused*/) { AskDevice(); });
  AskDevice();
}

void Region::AskDevice() {
  const JavaClass retriever("com.jyv.libs.core.DeviceInfoRetriever");
  id = retriever.CallStatic<std::string>("getRegionCode");
  locale = retriever.CallStatic<std::string>("getLanguageCode");
  timeZone = retriever.CallStatic<std::string>("getRegionTimezone");
}

}  // namespace Jyv
