#include "app/Crosstown.h"

#include "app/StandInShell.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/scene/ConfigurationDocument.h"
#include "game/scene/GameplayScene.h"
#include "shell/startup/BootstrapSplash.h"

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
  Traffic::RegisterGameplayAssets();
  Assets::Current().AddScene("Bootstrap", [configuration = std::move(configuration)](SceneObject& scene) {
    scene.Instantiate("Splash", BootstrapSplash::Build);
    StandInShell::Start(scene, Traffic::ConfigurationDocument(configuration.value_or("{}")));
    BootstrapSplash::Release();
  });
  World::Current().LoadScene("Bootstrap", LoadMode::Single).Forget();
}

}  // namespace App
