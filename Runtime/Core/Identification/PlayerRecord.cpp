#include "Runtime/Core/Identification/PlayerRecord.h"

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

bool VerifyPlayerData(IPlatformPlayer& player) {
  if (!player.AccountId.empty()) return true;
  Console::Log("[Player] Error when loading data: Player AccountId is null or empty");
  Console::Error("[Player] Data verification failed.");
  return false;
}

}  // namespace

PlayerRecord::PlayerRecord(const std::optional<std::string>& accountId,
                           const std::filesystem::path& persistentStoragePath,
                           const IFilePersistency& accountPersistence, const IPlayerNativeBinding& nativeBinding,
                           const IPlayerPrefsProvider& playerPrefs)
    : fileSaver(std::make_unique<FileSaver>(PlayerSaveFilename, persistentStoragePath)) {
  if (accountId) {
    Generate(*accountId, nativeBinding.PlayerName());
  } else if (!Load(accountPersistence) && !fileSaver->WhyLeftAlone()) {
    Generate(GeneratePublicPlayerId(playerPrefs), nativeBinding.PlayerName());
  }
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

bool PlayerRecord::Load(const IFilePersistency& accountPersistence) {
  auto stored = fileSaver->Read<PlatformPlayer>();
  if (!stored && fileSaver->WhyLeftAlone()) {
    // A new id would lose the account for good, so this start goes without one; the next start that can read the
    // file has it back.
    Console::Warning("[Player] The stored data can't be read now. This start goes without an account.");
    return false;
  }
  if (!stored) {
    Console::Log("[Player] No data found on storage. Generating new player data.");
    return false;
  }
  player.Set(*stored);
  if (!VerifyPlayerData(*stored)) return false;

  if (IsValidUUID(stored->PublicId) && stored->PublicId != stored->AccountId) {
    stored->AccountId = stored->PublicId;
    player.Set(*stored);
    accountPersistence.Delete();
    Save();
  }

  if (IsValidUUID(stored->AccountId)) return true;
  Console::Log("[Player] Cached AccountID is not UUID-compliant, ignoring cache");
  return false;
}

void PlayerRecord::Generate(const std::string& accountId, std::string name) {
  PlatformPlayer record = player.Get();
  record.DeviceName = std::move(name);
  record.PrivateId = GuidGenerator().GenerateId();
  record.AccountId = record.PublicId = accountId;
  player.Set(std::move(record));
  Save();
}

void PlayerRecord::Save() const {
  try {
    fileSaver->Write(JsonSerializer().SerializeObject(player.Get()));
  } catch (const std::system_error& error) {
    Console::Warning("[Player] Failed to save data due to IO error: {}", error.what());
  }
}

}  // namespace Corvana::Platform
