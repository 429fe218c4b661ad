/*
 * Boots the game and restarts it. OnCreate makes the global settings and shows the loading layer,
 * then OnStart runs Initialize, which waits for the setup object and the GameInitializer before it
 * shows the main layer, releases the splash and starts the check of lives.
 */
#include "shell/startup/AppDelegate.h"

#include "base/Console.h"
#include "engine/graphics/Screen.h"
#include "engine/loop/Time.h"
#include "engine/scene/World.h"
#include "shell/debug/CheatUtils.h"
#include "shell/debug/Defines.h"
#include "shell/startup/BootstrapSplash.h"
#include "shell/startup/Running.h"
#include "shell/util/BuildInfo.h"

namespace App {

using namespace Engine;
using namespace std::chrono_literals;

Task<> AppDelegate::Initialize() {
  const auto instance = co_await World::Current().Instantiate(std::string(App::GameSetup::TemplateName), &Object());
  GameSetup = instance ? instance->Get<App::GameSetup>() : nullptr;
  if (!GameSetup) {
    throw std::runtime_error(
        "The object template \"GameSetup\" was not found. It must be present and loadable by name.");
  }

  gameInitializer = std::make_unique<GameInitializer>();
  co_await gameInitializer->Initialize(GameSetup);

  wireframe.ShowMetagame();
  // This lets in payments left from an earlier run, so the main layer has to be up first.
  gameInitializer->StartGame();
  BootstrapSplash::Release();
  Initialized = true;
  livesCheck = InvokeRepeating(1s, 0.5s, HalfSecondTick);
}

void AppDelegate::RestartGame() {
  wireframe.ShowLoading();
  // The tick uses the player's data, which the new start replaces, so it rests until Initialize
  // has come to its end and sets it going again.
  livesCheck.Cancel();
  if (gameInitializer) gameInitializer->StopGame();
  if (GameSetup) GameSetup->Object().Destroy();
  Initialize().Forget();
}

void AppDelegate::SetUpDebugConsole(const std::shared_ptr<Core::IDebugConsole>& console) {
  Core::CheatUtils* const cheats = Core::CheatUtils::Instance();
  cheats->AppDelegate = this;
  cheats->Console = console;
  console->AddOptionContainer(cheats->Options());
}

void AppDelegate::OnCreate() {
  Wireframe = &wireframe;
  Time::Current().TargetFrameRate = 60;
  Screen::Current().KeepAwake = true;
  Base::Console::Log("Build Number: {}", Jyv::BuildInfo::BuildNumber());
  Core::Defines::Current().CurrentEnvironmentData = Core::EnvironmentData::Prod();
  wireframe.ShowLoading();
}

void AppDelegate::OnDestroy() {
  Initialized = false;
  // There is no initializer yet when the root goes before the setup object has loaded.
  if (gameInitializer) gameInitializer->StopGame();
}

void AppDelegate::HalfSecondTick() { Player().CheckLives(); }

}  // namespace App
