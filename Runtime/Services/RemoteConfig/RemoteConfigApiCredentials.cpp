#include "Runtime/Services/RemoteConfig/RemoteConfigApiCredentials.h"

#include <stdexcept>

#include "Runtime/Core/Networking/PlatformServices.h"
#include "engine/Application.h"

namespace Corvana::Platform::RemoteConfig {

RemoteConfigApiCredentials RemoteConfigApiCredentials::DefaultCredentials(const RemoteConfigOptions& options) {
  if (!options.Options) throw std::invalid_argument("Remote configuration needs the platform's options.");
  const PlatformEnvironment environment = options.Options->Environment;
  const bool isProduction = environment == PlatformEnvironment::Production || environment == PlatformEnvironment::Alpha;
  const Engine::DeploymentSettings& settings = Engine::Application::Current().Info().Settings;
  using namespace PlatformServices;
  return {.Endpoint = (isProduction ? RemoteConfigHost : RemoteConfigStagingHost).Origin() + "/",
          .User = settings.Get("RemoteConfigUser"),
          .Password = settings.Get(isProduction ? "RemoteConfigProductionPassword" : "RemoteConfigStagingPassword")};
}

}  // namespace Corvana::Platform::RemoteConfig
