/*
 * Declares the identification service and the options that place its file. Its answers come from
 * four sources: the player object, the system binding, the application's facts and the stored
 * data. The constructor settles the stored data and session times, so the getters need no loading
 * step. Account updates arrive only after HookToAccountManager has been called.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Identification/GameData.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Identification/IPlatformPrivatePlayer.h"
#include "Runtime/Core/Identification/IdentificationBinding.h"
#include "Runtime/Core/Identification/IdentificationService.h"

namespace Corvana::Platform {

class IPlatformAccountManagerInternal;

struct PlatformIdentificationOptions {
  // This name is how a later start finds the data again; changing it would leave existing files
  // unread.
  static constexpr std::string_view DefaultIdentificationFileName = "PLATFORM_IDENTIFICATION_STORAGE.json";

  /// The application's data folder; empty when it has none.
  [[nodiscard]] static std::filesystem::path DefaultStoragePath();

  std::string PlatformIdentificationFileName{DefaultIdentificationFileName};
  // Joined with the file name when no service is supplied. An empty folder leaves just the file
  // name, a relative path.
  std::filesystem::path StoragePath = DefaultStoragePath();
};

/// Constructing it starts a session. From then on only the player changes.
class PlatformIdentification final : public IPlatformIdentificationInternal,
                                     public std::enable_shared_from_this<PlatformIdentification> {
 public:
  /// Without a service, the file that the options name is used.
  PlatformIdentification(std::string projectId, PlatformEnvironment environment,
                         std::unique_ptr<IPlatformPrivatePlayer> player, const PlatformIdentificationOptions& options,
                         std::unique_ptr<IIdentificationBinding> binding,
                         std::unique_ptr<IIdentificationService> service = nullptr, GameData gameData = {});

  // Static, so the version can be had without an instance.
  [[nodiscard]] static std::string GetPlatformVersion() { return "1.30.0"; }

  // Needs an object owned by a shared_ptr, so it is a separate step after construction.
  void HookToAccountManager(IPlatformAccountManagerInternal& accountManager);

  // Asks the player object each time, so the result reflects the latest account update.
  [[nodiscard]] PlatformPlayer Player() const override { return player->Get(); }
  [[nodiscard]] Base::Event<IPlatformPlayer&>& PlayerUpdated() override { return playerUpdated; }
  [[nodiscard]] std::string AdId() const override { return binding->AdId(); }
  [[nodiscard]] std::string BundleId() const override { return gameData.BundleId; }
  [[nodiscard]] std::string GameTokenId() const override { return projectId; }
  [[nodiscard]] PlatformEnvironment Environment() const override { return environment; }
  [[nodiscard]] std::string PlatformVersion() const override { return GetPlatformVersion(); }
  [[nodiscard]] std::string GameVersion() const override { return gameData.Version; }
  [[nodiscard]] std::string GameBuildNumber() const override { return binding->BuildNumber(); }
  // This reference and the one from FirstInstall point into the stored data and are valid only
  // while this object lives.
  [[nodiscard]] IInstallInfo& CurrentInstall() const override { return stored.CurrentInstall; }
  [[nodiscard]] IInstallInfo& FirstInstall() const override { return stored.FirstInstall; }
  // Includes the running session: the first run gives 1.
  [[nodiscard]] std::int64_t SessionCount() const override { return stored.SessionCount; }
  [[nodiscard]] Base::DateTime CurrentSessionStartDate() const override { return currentSessionStart; }
  [[nodiscard]] Base::DateTime PreviousSessionStartDate() const override { return previousSessionStart; }

  void UpdatePlayer(IPlayerAccount& account) override;
  [[nodiscard]] Base::TimeSpan SessionDuration() const override;

 private:
  // The constructor calls Load, then StartSession, then Save. The two methods between them serve
  // Load.
  void Load();
  void GenerateFirstRunData();
  void AdoptLegacyInstallIds();
  void StartSession();
  void Save();

  const std::string projectId;
  const PlatformEnvironment environment;
  const std::unique_ptr<IPlatformPrivatePlayer> player;
  const std::unique_ptr<IIdentificationService> service;
  const std::unique_ptr<IIdentificationBinding> binding;
  // Const through its alias, so the facts stay as they were at construction.
  IGameData gameData;
  // What Save writes. After construction only its copy of the player changes.
  IdentificationData stored;
  Base::DateTime currentSessionStart;
  // Equals the current start when no earlier session is known.
  Base::DateTime previousSessionStart;
  Base::Event<IPlatformPlayer&> playerUpdated;
  Base::Subscription accountSubscription;
};

}  // namespace Corvana::Platform
