#include "Runtime/Core/Identification/PlatformIdentification.h"

#include <limits>
#include <vector>

#include <fmt/format.h>

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Utilities/Generators.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Console.h"
#include "engine/Application.h"

namespace Corvana::Platform {
namespace {

namespace Console = Base::Console;
using Engine::Application;

void AdoptId(InstallInfo& install, const std::optional<InstallInfo>& legacy) {
  if (!legacy || legacy->GameInstallId == install.GameInstallId) return;
  install.GameInstallId = legacy->GameInstallId;
  if (legacy->GameInstallTimestamp > 0) install.GameInstallTimestamp = legacy->GameInstallTimestamp;
}

}  // namespace

std::filesystem::path PlatformIdentificationOptions::DefaultStoragePath() {
  return Application::Current().Info().DataFolder.value_or("");
}

PlatformIdentification::PlatformIdentification(std::string projectId, PlatformEnvironment environment,
                                               std::unique_ptr<PlayerRecord> player,
                                               const PlatformIdentificationOptions& options,
                                               std::unique_ptr<IIdentificationBinding> binding)
    : projectId(std::move(projectId)),
      environment(environment),
      player(std::move(player)),
      file(options.PlatformIdentificationFileName, options.StoragePath),
      binding(std::move(binding)),
      gameData{Application::Current().Info().Version, Application::Current().Info().BundleId} {
  if (!this->player) throw std::invalid_argument("Identification needs a player.");
  Console::Log("[Identification] Platform running for TenantID {}", TenantId());
  Load();
  VerifyIdentificationData();
  StartSession();
  Save();
}

void PlatformIdentification::HookToAccountManager(IPlatformAccountManagerInternal& accountManager) {
  accountSubscription = accountManager.OnPlayerAccountDataReceived().Subscribe(
      Weakly(shared_from_this(), &PlatformIdentification::UpdatePlayer));
}

void PlatformIdentification::UpdatePlayer(IPlayerAccount& account) {
  player->UpdatePlayer(account);
  Console::Log("[Identification] Player's AccountID is now {}", account.Id);
  playerUpdated.Raise(Player());
  Save();
}

Base::TimeSpan PlatformIdentification::SessionDuration() const { return DateGenerator().Now() - currentSessionStart; }

void PlatformIdentification::Load() {
  if (auto found = file.Read<StoredData>()) {
    Console::Log("[Identification] Loading stored data.");
    stored = std::move(*found);
    AdoptLegacyInstallIds();
  } else {
    Console::Log("[Identification] No data found on storage. Generating new identification data.");
    GenerateFirstRunData();
  }
}

void PlatformIdentification::GenerateFirstRunData() {
  stored.CurrentInstall = {.Player = Player(),
                           .PlatformVersion = PlatformVersion(),
                           .GameVersion = GameVersion(),
                           .GameBuildNumber = GameBuildNumber(),
                           .GameInstallId = GuidGenerator().GenerateId(),
                           .GameInstallTimestamp = DateGenerator().NowUnixTimeInSeconds()};

  const auto knownFirstInstall = binding->GetFirstInstallInfo();
  stored.FirstInstall = knownFirstInstall.value_or(InstallInfo());
  stored.FirstInstall.UpdateNullValues(stored.CurrentInstall);
  if (!knownFirstInstall) AdoptLegacyInstallIds();
}

void PlatformIdentification::AdoptLegacyInstallIds() {
  AdoptId(stored.CurrentInstall, binding->GetLegacyInstallInfo());
  AdoptId(stored.FirstInstall, binding->GetLegacyFirstInstallInfo());
}

void PlatformIdentification::VerifyIdentificationData() const {
  std::vector<std::string_view> problems;
  if (DeviceId().empty()) problems.emplace_back("DeviceId is null or empty");
  if (AdId().empty()) problems.emplace_back("AdId is null or empty");
  if (BundleId().empty()) problems.emplace_back("BundleId is null or empty");
  if (GameTokenId().empty()) problems.emplace_back("GameTokenId is null or empty");
  if (problems.empty()) return;

  Console::Log("[Identification] Error when loading data: {}", fmt::join(problems, ", "));
  Console::Error("[Identification] Data verification failed.");
}

void PlatformIdentification::StartSession() {
  const std::int64_t now = DateGenerator().NowUnixTimeInSeconds();
  const std::int64_t last = std::exchange(stored.LastSessionStartTimestamp, now);
  currentSessionStart = Base::DateTime::FromUnixSeconds(now);
  previousSessionStart = Base::DateTime::FromUnixSeconds(last != 0 ? last : now);
  if (stored.SessionCount < std::numeric_limits<std::int64_t>::max()) ++stored.SessionCount;
}

void PlatformIdentification::Save() {
  stored.Player = Player();
  try {
    file.Write(stored);
  } catch (const std::system_error& error) {
    Console::Warning("[Identification] Failed to save data due to IO error: {}", error.what());
    Console::Warning("[Identification] Identification will run in memory-only mode. No data will be stored.");
  }
  binding->SaveFirstInstallInfo(stored.FirstInstall);
}

}  // namespace Corvana::Platform
