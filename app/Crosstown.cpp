/*
 * Describes the game to the engine and starts its shell. The shell receives the gameplay as
 * functions: one that adds the factory to an object, and one that checks a gameplay configuration.
 */
#include "app/Crosstown.h"

#include "API/Core/CorvanaPlatformBuilder.h"
#include "game/scene/Factory.h"
#include "game/scene/GameplayScene.h"
#include "shell/Shell.h"

namespace App {

using namespace Engine;

ApplicationInfo DescribeApplication(std::optional<std::filesystem::path> dataFolder, DeploymentSettings settings) {
  return {.ProductName = "Crosstown",
          .BundleId = "com.corvanaworks.crosstown",
          .Version = CROSSTOWN_VERSION,
          .DataFolder = std::move(dataFolder),
          .Settings = std::move(settings)};
}

void Launch(std::optional<std::string> configuration) {
  // The platform's builder is reset and the gameplay assets are registered before LaunchShell,
  // which may already need them.
  Corvana::Platform::CorvanaPlatformBuilder::ResetState();
  Traffic::RegisterGameplayAssets();
  LaunchShell({.AddGameplayFactory = [](SceneObject& object) { object.Add<Traffic::Factory>(); },
               .CheckGameplayConfig = Traffic::Factory::CheckGameplayConfig,
               .Configuration = std::move(configuration)});
}

}  // namespace App
