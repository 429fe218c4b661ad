#include "Runtime/Core/Identification/PlayerRecord.h"

#include <stdexcept>
#include <utility>

#include "Runtime/Core/Utilities/Generators.h"
#include "Runtime/Core/Utilities/UUIDValidator.h"
#include "base/Console.h"

namespace Corvana::Platform {
namespace {

namespace Console = Base::Console;
using UUIDValidator::IsValidUUID;

constexpr std::string_view LegacyCorePlayerIdKey = "Jyv.Core.PlayerProfile.PlayerId";
constexpr std::string_view LegacyPlayerProfilePlayerIdKey = "Corvana.PlayerProfile.PlayerId";

/// The id that an older version left in the stored settings, or a new one. The first key that exists decides.
std::string GeneratePublicPlayerId(const IPlayerPrefsProvider& playerPrefs) {
  const auto key = playerPrefs.HasKey(LegacyCorePlayerIdKey) ? LegacyCorePlayerIdKey : LegacyPlayerProfilePlayerIdKey;
  const std::string legacyId = playerPrefs.GetString(key);
  return IsValidUUID(legacyId) ? legacyId : GuidGenerator().GenerateId();
}

/// Throws for a record that can't be used, which is then damaged. A record whose public id differs from its account id
/// moves to the public id, as earlier versions left it; gives the id that it gave up.
std::optional<std::string> VerifyPlayerData(PlatformPlayer& player) {
  if (player.AccountId.empty()) {
    Console::Log("[Player] Error when loading data: Player AccountId is null or empty");
    Console::Error("[Player] Data verification failed.");
    throw std::invalid_argument("its account id is empty");
  }
  std::optional<std::string> givenUp;
  if (IsValidUUID(player.PublicId) && player.PublicId != player.AccountId) {
    givenUp = std::exchange(player.AccountId, player.PublicId);
  }
  if (!IsValidUUID(player.AccountId)) {
    Console::Log("[Player] Cached AccountID is not UUID-compliant, ignoring cache");
    throw std::invalid_argument("its account id is not a UUID");
  }
  return givenUp;
}

}  // namespace

PlayerRecord::PlayerRecord(const std::optional<std::string>& accountId,
                           const std::filesystem::path& persistentStoragePath, const AccountFile& accountFile,
                           const IPlayerNativeBinding& nativeBinding, const IPlayerPrefsProvider& playerPrefs)
    : file(persistentStoragePath / PlayerSaveFilename, JsonSerializer(), Folder::IsMade) {
  if (accountId) {
    Generate(*accountId, nativeBinding.PlayerName());
    return;
  }
  const Base::Found found = Load(accountFile);
  if (found == Base::Found::Value || found == Base::Found::LeftAlone) return;

  // The stored account's token is for its own id: a new id would make a second account and lose the first.
  const auto account = accountFile.Read();
  if (account.Value && IsValidUUID(account.Value->Id)) {
    Console::Log("[Player] The player takes the id of the stored account.");
    Generate(account.Value->Id, nativeBinding.PlayerName());
    return;
  }
  if (account.Outcome == Base::Found::LeftAlone) {
    Console::Warning("[Player] The stored account can't be read now. This start goes without an account.");
    return;
  }
  Generate(GeneratePublicPlayerId(playerPrefs), nativeBinding.PlayerName());
}

void PlayerRecord::UpdatePlayer(IPlayerAccount& playerAccount) {
  player.With([&playerAccount](PlatformPlayer& record) {
    record.AccountId = record.PublicId = playerAccount.Id;
    record.AuthenticationToken = playerAccount.SecurityToken;
    record.BannedUntil = playerAccount.BannedUntil;
    record.BanReason = playerAccount.BanReason.value_or("");
  });
  Save();
}

Base::Found PlayerRecord::Load(const AccountFile& accountFile) {
  std::optional<std::string> givenUp;
  auto stored = file.Read<PlatformPlayer>([&givenUp](PlatformPlayer& read) { givenUp = VerifyPlayerData(read); });
  if (stored.Value) {
    player.Set(*stored.Value);
    // The account file of the id given up stays until a new account is created, which keeps it under a copy.
    if (givenUp) {
      Save();
    } else {
      FollowStoredAccount(accountFile);
    }
  } else if (stored.Outcome == Base::Found::LeftAlone) {
    // A new id would lose the account for good, so this start goes without one; the next start that can read the
    // file has it back.
    Console::Warning("[Player] The stored data can't be read now. This start goes without an account.");
  } else if (stored.Outcome == Base::Found::Nothing) {
    Console::Log("[Player] No data found on storage. Generating new player data.");
  }
  return stored.Outcome;
}

void PlayerRecord::FollowStoredAccount(const AccountFile& accountFile) {
  // A sign-in stores its account before the record takes the id, so a process killed between the two leaves the
  // record behind; the stored account is the one that the server made, and its token is for it.
  const auto account = accountFile.Read();
  if (!account.Value || !IsValidUUID(account.Value->Id)) return;
  const bool isTaken = player.With([&account](PlatformPlayer& record) {
    if (record.AccountId == account.Value->Id) return false;
    record.AccountId = record.PublicId = account.Value->Id;
    return true;
  });
  if (!isTaken) return;
  Console::Log("[Player] The player takes the id of the stored account.");
  Save();
}

void PlayerRecord::Generate(const std::string& accountId, std::string name) {
  std::string privateId = GuidGenerator().GenerateId();
  player.With([&accountId, &name, &privateId](PlatformPlayer& record) {
    record.DeviceName = std::move(name);
    record.PrivateId = std::move(privateId);
    record.AccountId = record.PublicId = accountId;
  });
  Save();
}

void PlayerRecord::Save() const {
  try {
    file.Keep(player.Get());
  } catch (const std::runtime_error& error) {
    Console::Warning("[Player] Failed to save data due to IO error: {}", error.what());
  }
}

}  // namespace Corvana::Platform
