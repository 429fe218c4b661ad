/*
 * Runs the bot through a range of levels as one coroutine: it loads a level's scene, starts the
 * bot and watches the cars frame by frame until all are out, the time is up or the scene is gone.
 * The outcome, a LevelError included, is raised through LevelFinished before the next level
 * begins.
 */
#include "game/tools/GameplayBotAllLevels.h"

#include <cstdint>

#include "base/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Async.h"
#include "game/scene/Factory.h"
#include "game/scene/GameplayScene.h"
#include "game/tools/GameplayBot.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

int CarsLeft(const GameplayEngine& engine) {
  const GameState& state = engine.Session().State();
  return state.CarCount() - state.CarsExited();
}

std::string Statistics(const GameState& state) {
  return fmt::format("vehicles {}, moves {}, crashes {}, seconds {:.0f}", state.CarCount(), state.MovesMade,
                     state.Crashes, state.SecondsElapsed);
}

}  // namespace

// Without this, the first single-mode load would remove the object whose coroutine is running.
void GameplayBotAllLevels::OnCreate() { World::Current().KeepAcrossScenes(Object()); }

Task<> GameplayBotAllLevels::Run() { return Run({.Last = static_cast<int>(RemoteConfig::Configs.Levels.size())}); }

Task<> GameplayBotAllLevels::Run(LevelRange levels) {
  // Wider than a level's number, so that the loop also ends after the largest.
  for (std::int64_t next = levels.First; next <= levels.Last; ++next) {
    // Filled before the try, so a LevelError still reports its level, as not cleared; any other
    // exception ends the whole run.
    BotResult result{.Level = static_cast<int>(next)};
    try {
      result = co_await PlayLevel(result.Level);
    } catch (const LevelError& error) {
      result.Details = error.what();
    }
    LevelFinished.Raise(result);
    co_await Delay(1s);
  }
}

Task<BotResult> GameplayBotAllLevels::PlayLevel(int number) {
  Base::Console::Log("[bot] Loading stage {}", number - 1);
  Factory::Level = number;
  const Weak<SceneObject> scene = co_await World::Current().LoadScene(GameplaySceneName, LoadMode::Single);
  // Held weakly, because the scene can be unloaded during any of the waits below.
  const Weak<GameplayEngine> engine = &scene->Require<GameplayEngine>();
  co_await Delay(1s);

  Base::Console::Log("[bot] Running bot");
  if (scene) scene->Require<GameplayBot>().Play();
  const Seconds deadline = Time::Current().Now() + Patience;
  while (engine && CarsLeft(*engine) > 0 && Time::Current().Now() < deadline) co_await NextFrame();

  if (!engine) co_return BotResult{number, false, "it was unloaded"};
  // The cars are counted rather than the clock read again, so a last car that leaves in the frame
  // of the deadline still clears the level.
  if (const int left = CarsLeft(*engine); left > 0) {
    co_return BotResult{number, false,
                        fmt::format("gave up after {} minutes, vehicles left {}", Patience.count(), left)};
  }
  Base::Console::Log("[bot] level {} completed", number - 1);
  co_return BotResult{number, true, Statistics(engine->Session().State())};
}

}  // namespace Traffic
