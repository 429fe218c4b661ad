/*
 * Runs the gameplay bot over a range of levels and sums up how it did. The bus answers the game in
 * the shell's place and counts accepted continues, the bot raises LevelFinished after a level, and
 * the handler here turns both into a line and two counters. The frame loop drives it all until the
 * run completes or a quit signal comes.
 */
#include "app/BotRun.h"

#include <string>
#include <utility>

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

/// Takes the shell's place: there is no player, so nothing is earned or paid, but the continues are counted.
class BotBus final : public Metagame::IMetagameBus {
 public:
  Task<> OnLevelWon(int, Base::TextMap) override { co_return; }
  Task<bool> OnLevelLost(std::string, std::optional<int> cost, Base::TextMap) override {
    // No cost means that no continue is on offer, so the loss stands and nothing is counted.
    if (!cost) co_return false;
    ++continues;
    co_return true;
  }
  void OnGameplayAnalyticsEventTriggered(const std::string&, const Base::TextMap&, bool) override {}
  void OnGameplayLoaded() override {}

  /// Those bought since the last call.
  int TakeContinues() { return std::exchange(continues, 0); }

 private:
  int continues = 0;
};

}  // namespace

bool RunBot(Traffic::LevelRange levels, const Metagame::IConfigProvider& configuration,
            const std::function<void(std::string_view)>& print) {
  Traffic::RegisterGameplayAssets();
  SceneObject& object = World::Current().ActiveScene().AddChild("Bot");
  const auto bus = std::make_shared<BotBus>();
  object.Add<Traffic::Factory>().InjectDependencies(configuration, bus);
  auto& bot = object.Add<Traffic::GameplayBotAllLevels>();

  int cleared = 0;
  int clearedWithContinues = 0;
  // The handler holds references to the locals above. The subscription is declared after them, so
  // it is destroyed before them.
  const Base::Subscription reporting = bot.LevelFinished.Subscribe([&](const Traffic::BotResult& result) {
    // Taken once for a level, which also sets the count back to zero, so that the next level
    // starts with its own.
    const int continues = bus->TakeContinues();
    if (result.IsCleared) ++(continues == 0 ? cleared : clearedWithContinues);
    print(fmt::format("Level {}: {} ({}, continues {})", result.Level, result.IsCleared ? "cleared" : "NOT cleared",
                      result.Details, continues));
  });

  // Frames get a fixed length instead of the measured time, so game time doesn't depend on the
  // machine's speed.
  const Task<> run = bot.Run(levels);
  while (!run.IsCompleted() && !WasQuitSignalled()) Application::Current().RunFrame(Time::LongestFrame);
  // A quit signal can end the loop with the run unfinished, hence the check.
  if (run.IsCompleted()) run.Result();

  // Both ends count: levels 1-30 make 30. After a quit at 12 cleared levels the line says 12 of
  // 30, and the result is false.
  const int total = levels.Last - levels.First + 1;
  const std::string others =
      clearedWithContinues > 0 ? fmt::format(", {} more only with continues", clearedWithContinues) : "";
  print(fmt::format("{} of {} levels cleared within their limits{}", cleared, total, others));
  return cleared == total;
}

}  // namespace App
