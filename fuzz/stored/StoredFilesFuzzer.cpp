// The files and stored settings that a run finds from the one before, each read by what reads it at a start. The first
// line names the file or the setting, and the rest is its content.

#include <filesystem>
#include <map>

#include "Runtime/Core/Account/AccountFile.h"
#include "Runtime/Core/Account/Recovery/Providers/DummyProvider.h"
#include "Runtime/Core/Identification/PlatformIdentification.h"
#include "Runtime/Core/Identification/PlayerRecord.h"
#include "Runtime/Core/Telemetry/PlatformMetrics.h"
#include "Runtime/Services/Leaderboards/TollaroCache.h"
#include "Runtime/Services/Notifications/NotificationCache.h"
#include "base/Files.h"
#include "device/Phone.h"
#include "engine/storage/StoredSettings.h"
#include "fuzz/support/Fuzzing.h"
#include "shell/model/MetagameProvider.h"

namespace {

using namespace Corvana::Platform;
namespace fs = std::filesystem;

// The phone is optional so that ReadStoredSettings can take it down before the engine quits and
// build it again after the restart. Storage is worked out from the engine's data folder, so it
// must stay below Engine.
struct Machine {
  Fuzzing::Headless Engine;
  std::optional<Device::Phone> Phone{std::in_place};
  fs::path Storage = Engine.DataFolder / "Development-Data";
};

/// The telemetry of the leaderboards' cache, without an export.
class Telemetry final : public IPlatformTelemetry {
 public:
  explicit Telemetry(const IPlatformIdentification& identification)
      : metrics(identification, PlatformType::Android, {}) {}

  [[nodiscard]] TelemetryOptions Options() const override { return {}; }
  void SetOptions(TelemetryOptions) override {}
  // Hands out a reference to a member, so this object must outlive whoever keeps the metrics.
  [[nodiscard]] IPlatformMetrics& Metrics() override { return metrics; }

 private:
  PlatformMetrics metrics;
};

AccountFile StoredAccount(const Machine& machine) {
  return AccountFile(machine.Storage / "platform_account_manager.json");
}

// The player is read while this function still owns it, because the pointer is null once it has
// been moved into the identification.
std::shared_ptr<PlatformIdentification> Identification(const Machine& machine) {
  auto player = std::make_unique<PlayerRecord>(std::nullopt, machine.Storage, StoredAccount(machine));
  std::ignore = player->Get();
  return std::make_shared<PlatformIdentification>(
      "p1", PlatformEnvironment::Development, std::move(player),
      PlatformIdentificationOptions{"platform_identification.json", machine.Storage},
      std::make_unique<IdentificationAndroidBinding>(""));
}

// Formatting the dates takes whatever was stored through the conversion to text as well, not just
// through the parser.
void ReadIdentification(const Machine& machine) {
  const auto identification = Identification(machine);
  std::ignore = identification->SessionDuration();
  std::ignore = identification->PreviousSessionStartDate().ToString();
  std::ignore = identification->FirstInstall().GameInstallDate().ToString();
}

// The telemetry is declared before the cache, so it is destroyed after it.
void ReadLeaderboardCache(const Machine& machine) {
  Telemetry telemetry(*Identification(machine));
  Leaderboards::TollaroCache cache(
      std::make_shared<FilePersistency>(machine.Storage / "platform_leaderboard_cache.json"), telemetry);
  std::vector<Leaderboards::JsonEntity> entities;
  std::ignore = cache.TryGetCacheTopNMembers("weekly", "Object", 10, entities);
  // Writes back under the same key whatever the read left in the list, even when that is nothing,
  // so saving runs on top of the damaged file too.
  cache.CacheTopNMembers("weekly", "Object", 10, entities);
}

// The expired entries are fetched before they are cleared, and the save then writes what is left
// of the input.
void ReadNotifications(const Machine& machine) {
  NotificationCache cache(machine.Storage / "ScheduledNotifications.json");
  std::ignore = cache.GetExpiredNotifications();
  cache.ClearExpiredNotifications();
  cache.Save();
}

// The caller must have put the input into the stored settings first, since the provider is built
// here.
void ReadPlayerProgress() {
  ::Metagame::MetagameProvider provider(nullptr, nullptr, Utils::SafeClock());
  ::Metagame::MetagamePlayerCache& player = provider.PlayerCache;
  player.CheckLives();
  std::ignore = player.SecondsToNextLife();
  player.AddLives(-1);
  player.AddCoins(1);
  // Whether the player can afford the price depends on the stored balance, and either outcome is
  // accepted.
  std::ignore = player.TryPay(2);
  player.AddStars(1);
  player.IncreaseLevel();
  // Walks a copy of the items, because using one may change the collection that the player holds.
  for (const auto& [id, stock] : Base::OrderedMap<int>(player.Items())) player.UseItemById(id);
}

/// The engine reads them as it starts.
void ReadStoredSettings(Machine& machine, std::string_view content) {
  // The order matters. The phone goes before the engine it was registered with, and the engine
  // quits before the file is replaced, so that the new content is written between two runs.
  // Restart then destroys the old application and starts one that reads the file.
  machine.Phone.reset();
  machine.Engine.Application().Quit();
  Base::ReplaceFile(machine.Engine.DataFolder / Engine::StoredSettings::FileName, content);
  machine.Engine.Restart();
  machine.Phone.emplace();
  // Fetched after the restart, so that it is the new run's settings that are read, changed and
  // flushed.
  Engine::StoredSettings& settings = Engine::StoredSettings::Current();
  std::ignore = settings.GetText("MetagamePlayerCache");
  std::ignore = settings.GetInteger("SafeDateTimeBoot");
  settings.Set("Fuzz", 1);
  settings.Flush();
  settings.DeleteAll();
}

using Reader = void (*)(const Machine&);

// Each key is also the name of the file that the input is written to, so it must match the name
// its reader opens. Two names share ReadIdentification: each input damages one of the files while
// the other is absent.
const std::map<std::string_view, Reader> FileReaders{
    {"player_data.json", ReadIdentification},
    {"platform_identification.json", ReadIdentification},
    {"platform_account_manager.json", [](const Machine& machine) { std::ignore = StoredAccount(machine).Read(); }},
    {"platform_dummy_provider.json",
     [](const Machine& machine) {
       std::ignore = DummyProvider(std::make_unique<FilePersistency>(machine.Storage / "platform_dummy_provider.json"))
                         .IsLogged();
     }},
    {"platform_leaderboard_cache.json", ReadLeaderboardCache},
    {"ScheduledNotifications.json", ReadNotifications},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  const auto [name, content] = Fuzzing::SelectByFirstLine(Fuzzing::TextOf(data, size));
  // The machine lives on between inputs, so the files and settings of the one before are removed
  // first. Otherwise a failure could depend on earlier inputs and not repeat from the kept one
  // alone.
  fs::remove_all(machine.Storage);
  Base::CreateFolder(machine.Storage);
  Engine::StoredSettings::Current().DeleteAll();

  if (name == "stored_settings.json") {
    // Handled outside the map because it restarts the engine, and a Reader only gets a constant
    // machine.
    ReadStoredSettings(machine, content);
  } else if (name == "MetagamePlayerCache") {
    Engine::StoredSettings::Current().Set(name, std::string(content));
    ReadPlayerProgress();
  } else if (const auto reader = FileReaders.find(name); reader != FileReaders.end()) {
    // An unknown name never gets here, so only names from the map become part of a path.
    Base::ReplaceFile(machine.Storage / name, content);
    reader->second(machine);
  }
  return 0;
}
