#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "API/Metagame/StaticQuenzaBinding.h"
#include "shell/debug/DebugConsole.h"
#include "shell/startup/AppDelegate.h"
#include "shell/util/Singleton.h"

namespace Core {

/// The debug options that change the player's progress and the run.
class CheatUtils : public Jyv::AutoCreateManager<CheatUtils> {
 public:
  static constexpr std::string_view FullName = "Core.DebugConsole.CheatUtils";

  Engine::Weak<App::AppDelegate> AppDelegate;
  std::weak_ptr<IDebugConsole> Console;
  int TargetLevel = 10;

  [[nodiscard]] std::vector<DebugOption> Options();

  /// Deletes the stored settings and the files of the data folder, but not its sub-folders.
  static void ClearPlayerProfile();
  void RestartGame() const;

  static void AddCoins();
  static void AddLives();
  static void AddStars();
  static void AddItem1() { AddItemAt(0); }
  static void AddItem2() { AddItemAt(1); }
  static void AddItem3() { AddItemAt(2); }
  static void AddItem4() { AddItemAt(3); }
  void GoToLevel() const;

  [[nodiscard]] static Quenza::QuenzaLogLevel QuenzaLogLevel();
  static void SetQuenzaLogLevel(Quenza::QuenzaLogLevel level);

 private:
  static void AddItemAt(std::size_t index);
};

}  // namespace Core
