// The downloaded configuration document: read by the shell, whose gameplay section the game then reads and plays.

#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "fuzz/support/Fuzzing.h"
#include "game/rules/LevelLoading.h"
#include "game/rules/LevelSession.h"
#include "game/scene/ConfigurationDocument.h"
#include "game/scene/Factory.h"
#include "shell/model/MetagameProvider.h"
#include "tests/support/Levels.h"

namespace {

using namespace Traffic;

// Enough to build the first levels and the first endless ones, and to run their first moves.
constexpr int LevelsPlayed = 4;
constexpr int StepsPlayed = 40;

struct Game : ILevelObserver {
  Fuzzing::Headless Engine;
  Factory& Entry = Engine::World::Current().ActiveScene().AddChild("Factory").Add<Factory>();
  BoosterDatabase Boosters = BoosterDatabase::Standard();
  Testing::StillHost Host;
};

void Play(Game& game, int number) {
  const LevelData* level = nullptr;
  try {
    level = &LoadLevel(RemoteConfig::Configs, number, game.Boosters);
  } catch (const LevelError&) {
    return;
  }
  LevelSession session(*level, RemoteConfig::Configs, game.Boosters, game.Host, game);
  for (int car = 0; car < std::ssize(level->Cars); ++car) session.OnClickCar(car);
  session.UseBooster(BoosterIds::FreezeTime);
  for (int step = 0; step < StepsPlayed; ++step) {
    session.FixedUpdate();
    session.Update(FixedDeltaTime);
  }
}

void PlayTheProgress(Metagame::MetagamePlayerCache& player) {
  player.AddLives(-1);
  player.CheckLives();
  std::ignore = player.SecondsToNextLife();
  player.IncreaseLevel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  const std::string_view document = Fuzzing::TextOf(data, size);

  // What --config checks before the game starts.
  try {
    std::ignore = ConfigurationDocument(document).GetGameplayConfig();
  } catch (const Base::JsonError&) {  // NOLINT(bugprone-empty-catch): refusing a document is an answer, not a find.
  }

  ::Metagame::MetagameProvider provider(nullptr, nullptr, Utils::SafeClock());
  provider.ConfigCache.UpdateCache(document, Factory::CheckGameplayConfig);
  PlayTheProgress(provider.PlayerCache);
  Engine::StoredSettings::Current().DeleteAll();

  // Without a gameplay section of its own the document gives way to the bundled levels, which are ours.
  if (provider.ConfigCache.GetGameplayConfig() == "{}") return 0;
  game.Entry.InjectDependencies(provider.ConfigCache, nullptr);
  const int handMade = static_cast<int>(RemoteConfig::Configs.Levels.size());
  for (int number = 1; number <= std::min(handMade, LevelsPlayed); ++number) Play(game, number);
  for (int number = handMade + 1; number <= handMade + LevelsPlayed / 2; ++number) Play(game, number);
  return 0;
}
