#include "app/Crosstown.h"

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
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

void Launch() {
  Assets::Current().AddScene("Bootstrap",
                             [](SceneObject& scene) { scene.Instantiate("Splash", BootstrapSplash::Build); });
  World::Current().LoadScene("Bootstrap", LoadMode::Single).Forget();
}

}  // namespace App
