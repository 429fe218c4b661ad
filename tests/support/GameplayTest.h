#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/LevelPresentation.h"
#include "game/scene/Factory.h"
#include "game/scene/GameplayEngine.h"
#include "game/scene/GameplayScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Levels.h"
#include "tests/support/RecordingPainter.h"

namespace Testing {

/// The shell's side of the contract: a line for each call, and an offer that stays open until the test answers it.
struct RecordingBus : Metagame::IMetagameBus {
  std::vector<std::string> Calls;
  /// Of the last call that had any, as "key=value key=value".
  std::string Parameters;
  Engine::CompletionSource<bool> Offer;

  Engine::Task<> OnLevelWon(int rewards, Base::TextMap parameters) override {
    Note(fmt::format("won {}", rewards), parameters);
    co_return;
  }

  Engine::Task<bool> OnLevelLost(std::string reason, std::optional<int> retryCost, Base::TextMap parameters) override {
    Note(retryCost ? fmt::format("{} for {}", reason, *retryCost) : "lost without a continue", parameters);
    Offer = {};
    return Offer.GetTask();
  }

  void OnGameplayAnalyticsEventTriggered(const std::string& eventId, const Base::TextMap& parameters,
                                         bool oneTime) override {
    EXPECT_FALSE(oneTime);
    Note(eventId, parameters);
  }

  void OnGameplayLoaded() override { Calls.emplace_back("loaded"); }

  void Note(std::string call, const Base::TextMap& parameters) {
    Calls.push_back(std::move(call));
    Parameters.clear();
    for (const auto& [key, value] : parameters) {
      Parameters += fmt::format("{}{}={}", Parameters.empty() ? "" : " ", key, value);
    }
  }
};

/// The real gameplay scene, driven through the contract and the pointer.
class GameplayTest : public EngineTest {
 protected:
  struct Configuration : Metagame::IConfigProvider {
    explicit Configuration(std::string json, std::any checked = {})
        : Json(std::move(json)), Checked(std::move(checked)) {}
    [[nodiscard]] std::string GetGameplayConfig() const override { return Json; }
    [[nodiscard]] const std::any& GetCheckedGameplayConfig() const override { return Checked; }
    std::string Json;
    std::any Checked;
  };

  struct Level : Metagame::ILevel {
    explicit Level(int number) : Number(number) {}
    [[nodiscard]] int Id() const override { return Number; }
    int Number;
  };

  GameplayTest() {
    Traffic::RegisterGameplayAssets();
    config.IdleHintEnabled = false;
    config.LevelContinueConfig.Price = 70;
    config.FreezeTimeDuration = 8;
    config.FreezeObstaclesDuration = 6;
  }

  /// Vehicle 0 drives up into the side of vehicle 1, which is free to go.
  static Traffic::LevelData Blocked() { return TwoJunctions({CarAt(4, 1, 0), CarAt(5, 3, 90)}); }
  /// Vehicle 0 pushes vehicle 1; vehicle 2 is free to go.
  static Traffic::LevelData Queue() { return TwoJunctions({CarAt(4, 1, 0), CarAt(4, 5, 0), CarAt(7, 9, 90)}); }

  void Inject(std::string json) { factory.InjectDependencies(Configuration(std::move(json)), shell); }

  auto Start(int number) {
    const auto start = factory.StartLevel(Level(number));
    EXPECT_TRUE(RunUntil([&] { return start.IsCompleted(); }));
    return start;
  }

  /// Plays it as level 1 of `config`, up to the report that it is loaded.
  void Play(Traffic::LevelData level) {
    config.Levels = {std::move(level)};
    Inject(Base::ToJsonText(config));
    game = Start(1).Result();
    RunFor(0.2s);
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("loaded"));
  }

  void Unload() {
    const auto unload = factory.DestroyGameplay();
    EXPECT_TRUE(RunUntil([&] { return unload.IsCompleted(); }));
  }

  std::vector<std::string> TakeCalls() { return std::exchange(shell->Calls, {}); }

  static const Traffic::GameState& State() { return *Traffic::GameplayEngine::GameState(); }
  static Traffic::LevelPresentation& Board() { return Find("Gameplay/Board")->Require<Traffic::LevelPresentation>(); }
  static Base::Vector2 OnScreen(Base::Vector3 point) { return Engine::Camera::Main()->View().WorldToScreen(point); }

  void TapCar(int car) { Tap(OnScreen(Board().Cars[car]->Object().Position())); }

  /// Taps, and waits until the move has played out.
  void Move(int car) {
    TapCar(car);
    RunFor(2s);
  }

  /// The text on or below the object at that path; empty when it is hidden.
  static std::string TextOf(std::string_view path) {
    const Engine::SceneObject* object = Find(path);
    return object ? object->GetInChildren<Engine::Text>()->Content : "";
  }

  /// The sprites and words of a frame.
  std::vector<std::string> Drawn() {
    RecordingPainter painter;
    application->Draw(painter);
    std::vector<std::string> drawn;
    for (const auto& item : painter.Items) drawn.push_back(item.What);
    return drawn;
  }

  Traffic::RemoteConfigPayload config = Traffic::RemoteConfigPayload::BuiltInDefaults();
  std::shared_ptr<RecordingBus> shell = std::make_shared<RecordingBus>();
  Traffic::Factory& factory = AddObject("GameSetup").Add<Traffic::Factory>();
  Base::Weak<Metagame::IGameplayBus> game;
};

}  // namespace Testing
