#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "device/Phone.h"
#include "engine/scene/Assets.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Widgets.h"
#include "shell/Shell.h"
#include "shell/startup/Running.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedGameplay.h"

namespace Testing {

/// The real shell and SDK, driven as a player would. Behind it stands a scripted game, unless a derived fixture puts
/// another.
class ShellTest : public EngineTest {
 protected:
  void TearDown() override {
    ClosePhone();
    EngineTest::TearDown();
  }

  /// Called for each new engine, before its first frame.
  virtual void Launch() {
    App::LaunchShell({.AddGameplayFactory = [](Engine::SceneObject& object) { object.Add<ScriptedGameplay>(); },
                      .CheckGameplayConfig = checkGameplay,
                      .Configuration = configuration});
  }

  /// Starts the application, or quits it and starts it again, without running a frame.
  void Open() {
    ClosePhone();
    Restart();
    phone.emplace();
    Launch();
  }

  void RunToHome() {
    ASSERT_TRUE(RunUntil([] { return Find("Play") && !Find("Splash"); }));
    RunFor(0.3s);
  }

  /// The player's data, where given, is stored first.
  void Start(std::optional<std::string> playerData = std::nullopt) {
    if (playerData) Engine::StoredSettings::Current().Set("MetagamePlayerCache", *playerData);
    Open();
    RunToHome();
  }

  void Play() {
    Tap("Play");
    ASSERT_TRUE(RunUntil([] { return Find("ItemBar"); }));
    RunFor(0.3s);
  }

  /// Taps a button of the navigation bar, and waits for the pager to settle.
  void GoTo(const std::string& tab) {
    Tap("NavBar/" + tab);
    RunFor(1s);
  }

  [[nodiscard]] bool ReachesHome() {
    return RunUntil([] { return Find("Play"); }, 1s);
  }

  /// The first text at or below the object.
  [[nodiscard]] static std::string TextOf(std::string_view path) {
    const Engine::SceneObject* object = Find(path);
    const auto* text = object ? object->GetInChildren<Engine::Text>() : nullptr;
    return text ? text->Content : "(not shown)";
  }

  [[nodiscard]] static bool CanPress(std::string_view path) {
    return Find(path) && Find(path)->Require<Engine::Button>().IsInteractable;
  }

  /// The analytics events echoed since the console's lines were last taken, as "Id: {key: value}".
  [[nodiscard]] std::vector<std::string> TakeEvents() {
    constexpr std::string_view Prefix = "[ANALYTICS]";
    std::vector<std::string> events;
    for (const std::string& line : console.TakeLines()) {
      if (line.starts_with(Prefix)) events.push_back(line.substr(Prefix.size()));
    }
    return events;
  }

  [[nodiscard]] static Metagame::MetagamePlayerCache& Player() { return App::Player(); }
  [[nodiscard]] static ScriptedGameplay& Game() { return dynamic_cast<ScriptedGameplay&>(App::Game()); }

  /// Takes the place of the download; without it the settings decide.
  std::optional<std::string> configuration = R"({
    "Gameplay": {"levels": []},
    "Player": {"Items": [{"Id": "item_1", "UnlocksAt": 2, "InitialAmount": 3, "Cost": 200},
                         {"Id": "item_2", "UnlocksAt": 8, "InitialAmount": 2, "Cost": 100},
                         {"Id": "item_3", "UnlocksAt": 8, "InitialAmount": 1, "Cost": 100}]},
    "Shop": {"CoinOffers": [{"SKU": "small", "AmountCoins": 500}, {"SKU": "large", "AmountCoins": 12500}]}})";
  /// The game's check of the gameplay section; without it every section is taken.
  std::function<std::any(const Base::JsonValue&)> checkGameplay;
  std::optional<Device::Phone> phone;

 private:
  void ClosePhone() {
    if (application) application->Quit();
    phone.reset();
  }
};

}  // namespace Testing
