#pragma once

#include <chrono>
#include <string>

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Traffic {

/// Level numbers, both included.
struct LevelRange {
  int First = 1;
  int Last = 1;
};

struct BotResult {
  int Level = 0;
  bool IsCleared = false;
  /// How it was cleared, or why not.
  std::string Details;
};

/// Has the bot play one level after the other. Each replaces all loaded scenes, which this object survives.
class GameplayBotAllLevels : public Engine::Component {
 public:
  /// In game time, for each level.
  static constexpr std::chrono::minutes Patience{10};

  Base::Event<BotResult> LevelFinished;

  /// The hand-made levels.
  Engine::Task<> Run();
  Engine::Task<> Run(LevelRange levels);

 private:
  void OnCreate() override;

  Engine::Task<BotResult> PlayLevel(int number);
};

}  // namespace Traffic
