/*
 * Registers by name the scenes, template and resources that the shell uses at run time, then
 * starts the first scene. The scene builders are handed over as functions and not called here, so
 * registering them creates no objects.
 */
#include "shell/Shell.h"

#include "engine/Application.h"
#include "engine/scene/Assets.h"
#include "shell/layout/Layouts.h"
#include "shell/startup/AppDelegate.h"
#include "shell/startup/Bootstrap.h"
#include "shell/startup/BootstrapSplash.h"
#include "shell/util/BuildInfo.h"

namespace App {

using namespace Engine;

namespace {

constexpr std::string_view FirstScene = "Bootstrap";

void BuildFirstScene(SceneObject& scene) {
  scene.Add<Bootstrap>();
  scene.Instantiate("Splash", BootstrapSplash::Build);
}

void BuildMainScene(SceneObject& scene) {
  SceneObject& root = scene.AddChild("App");
  // AddWireframe runs before the delegate is constructed, since the delegate takes its result.
  root.Add<AppDelegate>(UI::AddWireframe(root));
}

Template GameSetupTemplate(Template addGameplayFactory) {
  return [addGameplayFactory = std::move(addGameplayFactory)](SceneObject& object) {
    // GameSetup goes on first, so the game's own template can find it on the object; an empty
    // template is skipped.
    object.Add<GameSetup>(Application::Current().Info().Settings);
    if (addGameplayFactory) addGameplayFactory(object);
  };
}

}  // namespace

void LaunchShell(ShellOptions options) {
  Assets& assets = Assets::Current();
  assets.AddScene(std::string(FirstScene), BuildFirstScene);
  assets.AddScene(std::string(Bootstrap::MainScene), BuildMainScene);
  assets.Add(std::string(GameSetup::TemplateName), GameSetupTemplate(std::move(options.AddGameplayFactory)));
  if (auto buildInfo = Assets::ReadFile("BuildInfo.txt")) {
    assets.Add(std::string(Jyv::BuildInfo::BuildInfoDataFileName), std::move(*buildInfo));
  }
  assets.Add(std::string(Metagame::ConfigurationSource::Resource),
             Metagame::ConfigurationSource{std::move(options.Configuration), std::move(options.CheckGameplayConfig)});
  // Comes last, so that the names above are registered before the first scene can ask for them.
  World::Current().LoadScene(std::string(FirstScene), LoadMode::Single).Forget();
}

}  // namespace App
