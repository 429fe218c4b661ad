#pragma once

#include <memory>

#include "shell/debug/DebugConsole.h"
#include "shell/screens/Wireframe.h"
#include "shell/startup/GameInitializer.h"

namespace App {

/// The root of the main scene. It runs the start-up, and from then on the refill of lives.
class AppDelegate : public Engine::Component {
 public:
  static inline Engine::Weak<UI::Wireframe> Wireframe;
  static inline Engine::Weak<App::GameSetup> GameSetup;
  /// From the end of the start-up until the root is destroyed.
  static inline bool Initialized = false;

  explicit AppDelegate(UI::Wireframe& wireframe) : wireframe(wireframe) {}

  /// When it fails, the splash and the loading view stay.
  Engine::Task<> Initialize();

  /// For debugging: starts up again, from what is stored.
  void RestartGame();

  void SetUpDebugConsole(const std::shared_ptr<Core::IDebugConsole>& console);

 private:
  void OnCreate() override;
  void OnStart() override { Initialize().Forget(); }
  void OnDestroy() override;

  static void HalfSecondTick();

  UI::Wireframe& wireframe;
  std::unique_ptr<GameInitializer> gameInitializer;
  Engine::TimedCall livesCheck;
};

}  // namespace App
