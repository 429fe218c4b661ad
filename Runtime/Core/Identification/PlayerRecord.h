#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "API/Account/PlayerAccount.h"
#include "API/Identification/PlatformPlayer.h"
#include "Runtime/Core/Identification/IPlayerNativeBinding.h"
#include "Runtime/Core/Identification/PlayerPrefsProvider.h"
#include "Runtime/Core/Persistency/FileSaver.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// The player of this device and its file. Any thread may read it; the main thread changes it.
class PlayerRecord {
 public:
  static constexpr std::string_view PlayerSaveFilename = "player_data.json";

  /// A given account id replaces the stored record, so it must already be known to be a UUID. The account's file is
  /// deleted when the stored record turns out to have moved to another id.
  PlayerRecord(const std::optional<std::string>& accountId, const std::filesystem::path& persistentStoragePath,
               const FilePersistency& accountPersistence,
               const IPlayerNativeBinding& nativeBinding = PlayerAndroidBinding(),
               const IPlayerPrefsProvider& playerPrefs = PlayerPrefsProvider());

  [[nodiscard]] PlatformPlayer Get() const { return player.Get(); }

  void UpdatePlayer(IPlayerAccount& playerAccount);

 private:
  /// False when no stored record can be used.
  [[nodiscard]] bool Load(const FilePersistency& accountPersistence);
  void Generate(const std::string& accountId, std::string name);
  void Save() const;

  FileSaver fileSaver;
  Base::Guarded<PlatformPlayer> player;
};

}  // namespace Corvana::Platform
