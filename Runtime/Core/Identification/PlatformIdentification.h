#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Identification/IdentificationBinding.h"
#include "Runtime/Core/Identification/PlayerRecord.h"

namespace Corvana::Platform {

class IPlatformAccountManagerInternal;

struct PlatformIdentificationOptions {
  static constexpr std::string_view DefaultIdentificationFileName = "PLATFORM_IDENTIFICATION_STORAGE.json";

  /// The application's data folder; empty when it has none.
  [[nodiscard]] static std::filesystem::path DefaultStoragePath();

  std::string PlatformIdentificationFileName{DefaultIdentificationFileName};
  std::filesystem::path StoragePath = DefaultStoragePath();
};

/// Constructing it starts a session. From then on only the player changes.
class PlatformIdentification final : public IPlatformIdentificationInternal,
                                     public std::enable_shared_from_this<PlatformIdentification> {
 public:
  PlatformIdentification(std::string projectId, PlatformEnvironment environment, std::unique_ptr<PlayerRecord> player,
                         const PlatformIdentificationOptions& options, std::unique_ptr<IIdentificationBinding> binding);

  [[nodiscard]] static std::string GetPlatformVersion() { return "1.30.0"; }

  void HookToAccountManager(IPlatformAccountManagerInternal& accountManager);

  [[nodiscard]] PlatformPlayer Player() const override { return player->Get(); }
  [[nodiscard]] Base::Event<IPlatformPlayer&>& PlayerUpdated() override { return playerUpdated; }
  [[nodiscard]] std::string AdId() const override { return binding->AdId(); }
  [[nodiscard]] std::string BundleId() const override { return gameData.BundleId; }
  [[nodiscard]] std::string GameTokenId() const override { return projectId; }
  [[nodiscard]] PlatformEnvironment Environment() const override { return environment; }
  [[nodiscard]] std::string PlatformVersion() const override { return GetPlatformVersion(); }
  [[nodiscard]] std::string GameVersion() const override { return gameData.Version; }
  [[nodiscard]] std::string GameBuildNumber() const override { return binding->BuildNumber(); }
  [[nodiscard]] IInstallInfo& CurrentInstall() const override { return stored.CurrentInstall; }
  [[nodiscard]] IInstallInfo& FirstInstall() const override { return stored.FirstInstall; }
  [[nodiscard]] std::int64_t SessionCount() const override { return stored.SessionCount; }
  [[nodiscard]] Base::DateTime CurrentSessionStartDate() const override { return currentSessionStart; }
  [[nodiscard]] Base::DateTime PreviousSessionStartDate() const override { return previousSessionStart; }

  void UpdatePlayer(IPlayerAccount& account) override;
  [[nodiscard]] Base::TimeSpan SessionDuration() const override;

 private:
  struct GameData {
    std::string Version;
    std::string BundleId;
  };

  struct StoredData {
    std::optional<PlatformPlayer> Player;
    InstallInfo CurrentInstall;
    InstallInfo FirstInstall;
    std::int64_t SessionCount = 0;
    /// Of the session that wrote the file, which is the previous one to whoever reads it.
    std::int64_t LastSessionStartTimestamp = 0;

    static constexpr auto Fields = std::tuple{
        Base::Key{"player", &StoredData::Player}, Base::Key{"currentInstall", &StoredData::CurrentInstall},
        Base::Key{"firstInstall", &StoredData::FirstInstall}, Base::Key{"sessionCount", &StoredData::SessionCount},
        Base::Key{"lastSessionStartTimestamp", &StoredData::LastSessionStartTimestamp}};
  };

  void Load();
  void GenerateFirstRunData();
  void AdoptLegacyInstallIds();
  void VerifyIdentificationData() const;
  void StartSession();
  void Save();

  const std::string projectId;
  const PlatformEnvironment environment;
  const std::unique_ptr<PlayerRecord> player;
  const FileSaver file;
  const std::unique_ptr<IIdentificationBinding> binding;
  const GameData gameData;
  StoredData stored;
  Base::DateTime currentSessionStart;
  Base::DateTime previousSessionStart;
  Base::Event<IPlatformPlayer&> playerUpdated;
  Base::Subscription accountSubscription;
};

}  // namespace Corvana::Platform
