/*
 * Registers the gameplay scene with the engine and builds it whenever it is loaded. Registration
 * puts the booster database and a builder into the current Assets. Loading runs the builder, which
 * looks the database up, takes the test level or a configured one, and adds the engine component
 * and the bot that is given it. The bus is asked for on loading alone, so it may be set after
 * registration but must be there by then.
 */
#include "game/scene/GameplayScene.h"

#include "engine/scene/Assets.h"
#include "game/board/Car.h"
#include "game/rules/LevelLoading.h"
#include "game/scene/Factory.h"
#include "game/scene/GameplayEngine.h"
#include "game/tools/GameplayBot.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr const char* BoosterDatabasePath = "Traffic/BoosterDatabase";

LevelData ChooseLevel(std::optional<LevelData> testLevel, BoosterDatabase& boosters) {
  if (!testLevel) return LoadLevel(RemoteConfig::Configs, Factory::Level, boosters);
  PrepareLevel(*testLevel, Factory::Level, RemoteConfig::Configs);
  // The parameter is a copy of the scene's test level, so moving out of it leaves that one whole
  // for the next load.
  return *std::move(testLevel);
}

void BuildScene(SceneObject& scene, const std::optional<LevelData>& testLevel) {
  BoosterDatabase* const boosters = BoosterDatabase::Get();
  if (!boosters) throw std::logic_error("The booster database is missing.");
  LevelData level = ChooseLevel(testLevel, *boosters);
  if (!Factory::Bus()) throw std::logic_error("A level was started before InjectDependencies.");

  scene.Add<GameplayBot>(scene.Add<GameplayEngine>(std::move(level), *boosters, Factory::Bus()));
}

}  // namespace

BoosterDatabase* BoosterDatabase::Get() {
  static std::shared_ptr<BoosterDatabase> instance;
  if (!instance) {
    // Only a hit is kept: a call before registration returns null, and the next one looks again.
    if (const auto* loaded = Assets::Current().Load<std::shared_ptr<BoosterDatabase>>(BoosterDatabasePath)) {
      instance = *loaded;
    }
  }
  return instance.get();
}

void RegisterGameplayAssets(std::optional<LevelData> defaultLevelData) {
  Assets& assets = Assets::Current();
  assets.Add(BoosterDatabasePath, std::make_shared<BoosterDatabase>(BoosterDatabase::Standard()));
  Car::RegisterActionIndicators();
  assets.AddScene(GameplaySceneName,
                  [testLevel = std::move(defaultLevelData)](SceneObject& scene) { BuildScene(scene, testLevel); });
}

}  // namespace Traffic
