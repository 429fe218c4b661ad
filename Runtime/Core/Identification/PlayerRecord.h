#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Account/AccountFile.h"
#include "Runtime/Core/Identification/IPlatformPrivatePlayer.h"
#include "Runtime/Core/Identification/IPlayerNativeBinding.h"
#include "Runtime/Core/Identification/PlayerPrefsProvider.h"
#include "Runtime/Core/Persistency/FilePersistency.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// The player of this device and its file.
class PlayerRecord final : public IPlatformPrivatePlayer {
 public:
  static constexpr std::string_view PlayerSaveFilename = "player_data.json";

  /// A given account id replaces the stored record, so it must already be known to be a UUID. A stored record that
  /// can't be read is left for a later start, and the player has no account id until then. One that is missing or
  /// damaged (also one that fails its check) takes the id of the stored account, whose token is for it, and so does a
  /// stored record of another id, unless that record has just moved to its public id. The account file is never
  /// deleted here: one of another id stays until a new account takes its place, under a copy.
  PlayerRecord(const std::optional<std::string>& accountId, const std::filesystem::path& persistentStoragePath,
               const AccountFile& accountFile, const IPlayerNativeBinding& nativeBinding = PlayerAndroidBinding(),
               const IPlayerPrefsProvider& playerPrefs = PlayerPrefsProvider());

  [[nodiscard]] PlatformPlayer Get() const override { return player.Get(); }

  void UpdatePlayer(IPlayerAccount& playerAccount) override;

 private:
  /// What the stored record was found to be.
  [[nodiscard]] Base::Found Load(const AccountFile& accountFile);
  /// Takes the id of a stored account of another id.
  void FollowStoredAccount(const AccountFile& accountFile);
  void Generate(const std::string& accountId, std::string name);
  void Save() const;

  const FilePersistency file;
  Base::Guarded<PlatformPlayer> player;
};

}  // namespace Corvana::Platform
