/*
 * Keeps the player's own profile in memory and in a stored record, and exchanges profiles with
 * cloud save. Fetching the own profile is a public fetch for a single account, whose result is
 * then kept; publishing keeps the profile first and sends it afterwards. Results come back through
 * callbacks, and the requests must start on the main thread.
 */
#include "Runtime/Core/PlayerProfile/PlayerProfileManager.h"

#include "engine/loop/MainThread.h"
#include "engine/storage/StoredRecord.h"

namespace Corvana::Platform {
namespace {

// The record's form has plain strings, so an absent member is written as "" and comes back as an
// empty string, not as absent.
struct StoredProfile {
  std::string Name;
  std::string Region;
  std::string PictureURL;
  std::string AccountId;

  static constexpr auto Fields = std::tuple{
      Base::Key{"name", &StoredProfile::Name}, Base::Key{"region", &StoredProfile::Region},
      Base::Key{"pictureURL", &StoredProfile::PictureURL}, Base::Key{"accountId", &StoredProfile::AccountId}};
};

}  // namespace

// The suffix joins the path's last name and adds no folder: "data/save" gives
// "data/save-playerProfile".
PlayerProfileManager::PlayerProfileManager(const std::filesystem::path& storagePath,
                                           std::shared_ptr<IPlatformCloudSaveInternal> cloudSaveClient,
                                           std::shared_ptr<IPlatformIdentification> identification)
    : storage(storagePath.string() + "-playerProfile"),
      cloudSaveClient(std::move(cloudSaveClient)),
      identification(std::move(identification)) {
  Load();
}

void PlayerProfileManager::FetchPlayerProfile(Callback<IPlayerProfile> success, Callback<CloudSaveError> error) {
  Engine::RequireMainThread();
  const std::string accountId = identification->Player().AccountId;
  // The account id is copied now, so the answer is matched to the account that was asked for even
  // if the player changes meanwhile. Holding `self` keeps the manager alive until then.
  const auto takeOwn = [self = shared_from_this(), accountId, success, error](const ProfilesByAccount& profiles) {
    const IPlayerProfile* own = profiles.Find(accountId);
    if (!own) return Notify(error, CloudSaveError{404, "Player Profile not found"});
    self->Keep(*own);
    Notify(success, *own);
  };
  FetchPublicPlayerProfiles({accountId}, takeOwn, error);
}

void PlayerProfileManager::FetchPublicPlayerProfiles(const std::vector<std::string>& accountIds,
                                                     Callback<ProfilesByAccount> success,
                                                     Callback<CloudSaveError> error) {
  Engine::RequireMainThread();
  const auto byAccount = [success = std::move(success)](const auto& documents) {
    ProfilesByAccount profiles;
    for (const auto& [accountId, profile] : documents) {
      // An account whose document holds no profile is left out of the result and causes no error;
      // for the own profile, that absence becomes the 404 above.
      if (profile) profiles.Set(accountId, *profile);
    }
    Notify(success, profiles);
  };
  cloudSaveClient->FetchPublicDocuments<std::optional<IPlayerProfile>>(DocumentId, accountIds, byAccount,
                                                                       std::move(error));
}

void PlayerProfileManager::PublishPlayerProfile(std::optional<IPlayerProfile> profile, Callback<IPlayerProfile> success,
                                                Callback<CloudSaveError> error) {
  Engine::RequireMainThread();
  if (!profile) {
    return Notify(error,
                  CloudSaveError{static_cast<int>(NetworkError::InternalError), "There is no profile to publish"});
  }
  // Replaces whatever account id the caller set. This must come before Keep and the request, so
  // that both carry the same id.
  profile->AccountID = identification->Player().AccountId;
  // A publish that fails later does not undo this: the new profile stays current and stored.
  Keep(*profile);
  cloudSaveClient->PublishPublicDocument(
      DocumentId, *profile,
      [self = shared_from_this(), success](const auto&) { Notify(success, *self->PlayerProfile()); }, std::move(error));
}

void PlayerProfileManager::Load() {
  const auto stored = storage.Read<StoredProfile>().Value;
  // Without a record, `current` stays empty, which tells callers that no profile is known yet.
  if (!stored) return;
  current = {
      .Name = stored->Name, .AccountID = stored->AccountId, .Region = stored->Region, .PictureURL = stored->PictureURL};
}

void PlayerProfileManager::Keep(const IPlayerProfile& profile) {
  current = profile;
  const StoredProfile stored{profile.Name.value_or(""), profile.Region.value_or(""), profile.PictureURL.value_or(""),
                             profile.AccountID.value_or("")};
  storage.Write(stored);
}

}  // namespace Corvana::Platform
