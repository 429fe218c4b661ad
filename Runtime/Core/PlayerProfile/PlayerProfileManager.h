/*
 * Declares the manager that answers for the player's profile from memory and refreshes it through
 * cloud save. The copy in memory is filled from the stored record on construction, and replaced
 * together with that record whenever a profile is fetched for the player or published.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "API/Identification/IPlatformIdentification.h"
#include "API/PlayerProfile/IPlayerProfileManager.h"
#include "Runtime/Core/CloudSave/IPlatformCloudSaveInternal.h"
#include "engine/storage/StoredRecord.h"

namespace Corvana::Platform {

// Must be owned by a shared_ptr: fetching the own profile and publishing call shared_from_this,
// which throws otherwise.
class PlayerProfileManager final : public IPlayerProfileManager,
                                   public std::enable_shared_from_this<PlayerProfileManager> {
 public:
  // Fetching and publishing share this id; changing it would put profiles published before out of
  // reach.
  static constexpr const char* DocumentId = "corvana-platform-player-profile";

  PlayerProfileManager(const std::filesystem::path& storagePath,
                       std::shared_ptr<IPlatformCloudSaveInternal> cloudSaveClient,
                       std::shared_ptr<IPlatformIdentification> identification);

  [[nodiscard]] std::optional<IPlayerProfile> PlayerProfile() const override { return current; }

  void FetchPlayerProfile(Callback<IPlayerProfile> success, Callback<CloudSaveError> error) override;
  void FetchPublicPlayerProfiles(const std::vector<std::string>& accountIds, Callback<ProfilesByAccount> success,
                                 Callback<CloudSaveError> error) override;
  void PublishPlayerProfile(std::optional<IPlayerProfile> profile, Callback<IPlayerProfile> success,
                            Callback<CloudSaveError> error) override;

 private:
  void Load();
  void Keep(const IPlayerProfile& profile);

  const Engine::StoredRecord storage;
  const std::shared_ptr<IPlatformCloudSaveInternal> cloudSaveClient;
  const std::shared_ptr<IPlatformIdentification> identification;
  // Changed through Keep once loading is done, so that the record follows it.
  std::optional<IPlayerProfile> current;
};

}  // namespace Corvana::Platform
