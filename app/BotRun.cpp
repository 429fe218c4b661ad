#include "app/BotRun.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/host/QuitSignals.h"
#include "engine/loop/Time.h"
#include "engine/scene/World.h"
#include "game/scene/Factory.h"
#include "game/scene/GameplayScene.h"

namespace App {

using namespace Engine;

namespace {

/// Takes the shell's place: there is no player, so nothing is earned or paid.
class BotBus final : public Metagame::IMetagameBus {
 public:
  Task<> OnLevelWon(int, Base::TextMap) override { co_return; }
  Task<bool> OnLevelLost(std::string, int, Base::TextMap) override { co_return true; }
  void OnGameplayAnalyticsEventTriggered(const std::string&, const Base::TextMap&, bool) override {}
  void OnGameplayLoaded() override {}
};

}  // namespace

bool RunBot(Traffic::LevelRange levels, const Metagame::IConfigProvider& configuration,
            const std::function<void(std::string_view)>& print) {
  Traffic::RegisterGameplayAssets();
  SceneObject& object = World::Current().ActiveScene().AddChild("Bot");
  object.Add<Traffic::Factory>().InjectDependencies(configuration, std::make_shared<BotBus>());
  auto& bot = object.Add<Traffic::GameplayBotAllLevels>();

  int cleared = 0;
  const Base::Subscription reporting = bot.LevelFinished.Subscribe([&](const Traffic::BotResult& result) {
    if (result.IsCleared) ++cleared;
    print(fmt::format("Level {}: {} ({})", result.Level, result.IsCleared ? "cleared" : "NOT cleared", result.Details));
  });

  const Task<> run = bot.Run(levels);
  while (!run.IsCompleted() && !WasQuitSignalled()) Application::Current().RunFrame(Time::LongestFrame);
  if (run.IsCompleted()) run.Result();

  const int total = levels.Last - levels.First + 1;
  print(fmt::format("{} of {} levels cleared", cleared, total));
  return cleared == total;
}

}  // namespace App
