/*
 * Establishes who and what is running: the installation, its first install, the session and the
 * player. Construction loads the stored data or generates new data, verifies it, starts a session
 * and saves, in that order. Later account data reaches UpdatePlayer through the subscription,
 * which changes the player, tells listeners and saves again.
 */
#include "Runtime/Core/Identification/PlatformIdentification.h"

#include <limits>

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Utilities/Generators.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Console.h"
#include "engine/Application.h"

namespace Corvana::Platform {
namespace {

namespace Console = Base::Console;
using Engine::Application;

std::unique_ptr<IIdentificationService> FileService(const PlatformIdentificationOptions& options) {
  return std::make_unique<IdentificationService>(options.StoragePath / options.PlatformIdentificationFileName);
}

// The legacy id wins, but its time is taken only when known. An install with time 500 keeps 500 if
// the legacy time is 0, and takes 300 if that is 300. Once adopted, the ids match and later starts
// change nothing.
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
                                               std::unique_ptr<IPlatformPrivatePlayer> player,
                                               const PlatformIdentificationOptions& options,
                                               std::unique_ptr<IIdentificationBinding> binding,
                                               std::unique_ptr<IIdentificationService> service, GameData gameData)
    : projectId(std::move(projectId)),
      environment(environment),
      player(std::move(player)),
      service(service ? std::move(service) : FileService(options)),
      binding(std::move(binding)),
      gameData(std::move(gameData)) {
  // Checks the member, because the parameter of the same name has been moved from.
  if (!this->player) throw std::invalid_argument("Identification needs a player.");
  Console::Log("[Identification] Platform running for TenantID {}", TenantId());
  Load();
  // A failed check is only logged; construction goes on.
  if (!this->service->VerifyIdentificationData(*this)) Console::Error("[Identification] Data verification failed.");
  // Must follow Load, which replaces the stored session values, and precede Save, which writes the
  // new ones.
  StartSession();
  Save();
}

// Call this once a shared_ptr owns the object; shared_from_this can't work inside the constructor.
void PlatformIdentification::HookToAccountManager(IPlatformAccountManagerInternal& accountManager) {
  accountSubscription = accountManager.OnPlayerAccountDataReceived().Subscribe(
      Weakly(shared_from_this(), &PlatformIdentification::UpdatePlayer));
}

void PlatformIdentification::UpdatePlayer(IPlayerAccount& account) {
  player->UpdatePlayer(account);
  Console::Log("[Identification] Player's AccountID is now {}", account.Id);
  // Listeners run after the player has changed but before identification's own file is written.
  playerUpdated.Raise(Player());
  Save();
}

Base::TimeSpan PlatformIdentification::SessionDuration() const { return DateGenerator().Now() - currentSessionStart; }

void PlatformIdentification::Load() {
  auto found = service->LoadIdentificationData(service->FetchIdentificationData());
  if (found.Value) {
    Console::Log("[Identification] Loading stored data.");
    stored = std::move(*found.Value);
    AdoptLegacyInstallIds();
  } else if (found.Outcome == Base::Found::LeftAlone) {
    // Its ids and sessions are kept for the next start that can read them.
    Console::Warning("[Identification] The stored data can't be read now. This start runs on new data in memory only.");
    GenerateFirstRunData();
  } else {
    Console::Log("[Identification] No data found on storage. Generating new identification data.");
    GenerateFirstRunData();
  }
}

void PlatformIdentification::GenerateFirstRunData() {
  // A record of the moment of installation. Later starts load it as it is, so its versions can be
  // older than those the getters report.
  stored.CurrentInstall = {.Player = Player(),
                           .PlatformVersion = PlatformVersion(),
                           .GameVersion = GameVersion(),
                           .GameBuildNumber = GameBuildNumber(),
                           .GameInstallId = GuidGenerator().GenerateId(),
                           .GameInstallTimestamp = DateGenerator().NowUnixTimeInSeconds()};

  const auto knownFirstInstall = binding->GetFirstInstallInfo();
  stored.FirstInstall = knownFirstInstall.value_or(InstallInfo());
  stored.FirstInstall.UpdateNullValues(stored.CurrentInstall);
  // A first install that the system remembers outranks the legacy ids, so these are consulted only
  // without one.
  if (!knownFirstInstall) AdoptLegacyInstallIds();
}

void PlatformIdentification::AdoptLegacyInstallIds() {
  AdoptId(stored.CurrentInstall, binding->GetLegacyInstallInfo());
  AdoptId(stored.FirstInstall, binding->GetLegacyFirstInstallInfo());
}

void PlatformIdentification::StartSession() {
  const std::int64_t now = DateGenerator().NowUnixTimeInSeconds();
  // The exchange reads the previous start before overwriting it. With 1000 stored and now 5000,
  // the previous session starts at 1000; on a first run the stored 0 makes both starts 5000.
  const std::int64_t last = std::exchange(stored.LastSessionStartTimestamp, now);
  currentSessionStart = Base::DateTime::FromUnixSeconds(now);
  previousSessionStart = Base::DateTime::FromUnixSeconds(last != 0 ? last : now);
  // The count stops at the maximum, since signed overflow is undefined.
  if (stored.SessionCount < std::numeric_limits<std::int64_t>::max()) ++stored.SessionCount;
}

void PlatformIdentification::Save() {
  // Refreshes the file's copy of the player. Load never passes that copy back to the player, who
  // has its own record.
  stored.Player = Player();
  if (!service->StoreIdentificationData(stored)) {
    Console::Warning("[Identification] Identification will run in memory-only mode. No data will be stored.");
  }
  // Runs even when the file could not be written, as the system's record is separate from it.
  binding->SaveFirstInstallInfo(stored.FirstInstall);
}

}  // namespace Corvana::Platform
