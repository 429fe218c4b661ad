/*
 * Builds the debug options and carries them out on the player, the stored settings and the run. An
 * option has a category, a label and either an action or a getter and setter pair. TargetLevel is
 * shared by two of them: one sets it and the other jumps there.
 */
#include "shell/debug/CheatUtils.h"

#include <filesystem>

#include "engine/storage/StoredSettings.h"
#include "shell/debug/Defines.h"
#include "shell/startup/Running.h"

namespace Core {

using namespace Engine;

// Several entries capture `this`, so the list must not be used after this object is gone.
std::vector<DebugOption> CheatUtils::Options() {
  return {{"Account", "Clear", ClearPlayerProfile},
          {"Game", "Restart", [this] { RestartGame(); }},
          {"Metagame", "Add 1000 Coins", AddCoins},
          {"Metagame", "Add 1 Life", AddLives},
          {"Metagame", "Add 1 Star", AddStars},
          {"Metagame", "Add 5 Item 1", AddItem1},
          {"Metagame", "Add 5 Item 2", AddItem2},
          {"Metagame", "Add 5 Item 3", AddItem3},
          {"Metagame", "Add 5 Item 4", AddItem4},
          {"Levels", "TargetLevel",
           DebugProperty<int>{[this] { return TargetLevel; }, [this](int level) { TargetLevel = level; }}},
          {"Levels", "GoToLevel", [this] { GoToLevel(); }},
          {"Quenza", "LogLevel",
           DebugProperty<int>{[] { return static_cast<int>(QuenzaLogLevel()); },
                              [](int level) { SetQuenzaLogLevel(static_cast<Quenza::QuenzaLogLevel>(level)); }}}};
}

void CheatUtils::ClearPlayerProfile() {
  StoredSettings::Current().DeleteAll();
  const auto& folder = Application::Current().Info().DataFolder;
  // The settings are deleted by now, even where there is no data folder.
  if (!folder) return;
  for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
    if (!entry.is_directory()) std::filesystem::remove(entry.path());
  }
}

void CheatUtils::RestartGame() const {
  // Both pointers are weak and checked separately, so the panel is hidden even when there is
  // nothing to restart.
  if (AppDelegate) AppDelegate->RestartGame();
  if (const auto console = Console.lock()) console->HidePanel();
}

void CheatUtils::AddCoins() { App::Player().AddCoins(1000); }

void CheatUtils::AddLives() { App::Player().AddLives(1); }

void CheatUtils::AddStars() { App::Player().AddStars(1); }

void CheatUtils::GoToLevel() const { App::Player().GoToLevel(TargetLevel); }

Quenza::QuenzaLogLevel CheatUtils::QuenzaLogLevel() { return Defines::Current().QuenzaLogLevel; }

void CheatUtils::SetQuenzaLogLevel(Quenza::QuenzaLogLevel level) {
  // Three places are kept in step: Defines answers QuenzaLogLevel, the stored setting keeps the
  // choice, and the binding receives it at once.
  Defines::Current().QuenzaLogLevel = level;
  StoredSettings::Current().Set(Defines::LogLevelKey, static_cast<int>(level));
  Quenza::StaticQuenzaBinding::SetLogLevel(level);
}

void CheatUtils::AddItemAt(std::size_t index) {
  const auto& items = App::Setup().Items;
  // Items go by their position in the setup, so with three configured, AddItem4 asks for index 3
  // and does nothing.
  if (index < items.size()) App::Player().AddItems(items[index].Id, 5);
}

}  // namespace Core
