/*
 * Offers the three server overrides as console options, each a pair of static functions. The
 * getters read the stored settings and not the environment in use, so an override that was never
 * stored shows as empty text or 0 while the run uses the fallback's value.
 */
#include "shell/debug/ServerUtils.h"

#include "engine/storage/StoredSettings.h"
#include "shell/debug/Defines.h"

namespace Core {

using namespace Engine;

std::vector<DebugOption> ServerUtils::Options() {
  return {{"Servers", "Metagame URL", DebugProperty<std::string>{MetagameServer, SetMetagameServer}},
          {"Servers", "Metagame Port", DebugProperty<int>{MetagamePort, SetMetagamePort}},
          {"Servers", "Metagame Stack", DebugProperty<std::string>{MetagameStack, SetMetagameStack}}};
}

std::string ServerUtils::MetagameServer() {
  return StoredSettings::Current().GetText(EnvironmentData::UrlKey).value_or("");
}

int ServerUtils::MetagamePort() { return StoredSettings::Current().GetInteger(EnvironmentData::PortKey).value_or(0); }

std::string ServerUtils::MetagameStack() {
  return StoredSettings::Current().GetText(EnvironmentData::StackKey).value_or("");
}

void ServerUtils::SetMetagameServer(const std::string& url) {
  // Defines::Current() throws after the application has quit. As it comes first, nothing is stored
  // then, and the two copies don't drift apart. The other setters keep the same order.
  Defines::Current().CurrentEnvironmentData.MetagameUrl = url;
  StoredSettings::Current().Set(EnvironmentData::UrlKey, url);
}

void ServerUtils::SetMetagamePort(int port) {
  Defines::Current().CurrentEnvironmentData.MetagamePort = port;
  StoredSettings::Current().Set(EnvironmentData::PortKey, port);
}

void ServerUtils::SetMetagameStack(const std::string& stack) {
  Defines::Current().CurrentEnvironmentData.MetagameStack = stack;
  StoredSettings::Current().Set(EnvironmentData::StackKey, stack);
}

}  // namespace Core
