#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Identification/IPlatformPrivatePlayer.h"
#include "Runtime/Core/Identification/IPlayerNativeBinding.h"
#include "Runtime/Core/Identification/PlayerPrefsProvider.h"
#include "Runtime/Core/Persistency/FileSaver.h"
#include "Runtime/Core/Persistency/IFilePersistency.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// The player of this device and its file.
class PlayerRecord final : public IPlatformPrivatePlayer {
 public:
  static constexpr std::string_view PlayerSaveFilename = "player_data.json";

  /// A given account id replaces the stored record, so it must already be known to be a UUID. The account's file is
  /// deleted when the stored record turns out to have moved to another id. A stored record that can't be read is left
  /// for a later start, and the player has no account id until then.
  PlayerRecord(const std::optional<std::string>& accountId, const std::filesystem::path& persistentStoragePath,
               const IFilePersistency& accountPersistence,
               const IPlayerNativeBinding& nativeBinding = PlayerAndroidBinding(),
               const IPlayerPrefsProvider& playerPrefs = PlayerPrefsProvider());

  [[nodiscard]] PlatformPlayer Get() const override { return player.Get(); }

  void UpdatePlayer(IPlayerAccount& playerAccount) override;

 private:
  /// False when no stored record can be used, also when it can't be read now.
  [[nodiscard]] bool Load(const IFilePersistency& accountPersistence);
  void Generate(const std::string& accountId, std::string name);
  void Save() const;

  const std::unique_ptr<IFileSaver> fileSaver;
  Base::Guarded<PlatformPlayer> player;
};

}  // namespace Corvana::Platform
