#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/CloudSave/CloudSaveDocuments.h"
#include "API/Core/Callback.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// A player's public card.
struct PlayerProfile {
  std::optional<std::string> Name{};
  std::optional<std::string> AccountID{};
  std::optional<std::string> Region{};
  std::optional<std::string> PictureURL{};
  /// Published, but not kept on the device.
  std::optional<Base::TextMap> Metadata{};

  bool operator==(const PlayerProfile&) const = default;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Name", &PlayerProfile::Name}, Base::Key{"AccountID", &PlayerProfile::AccountID},
                 Base::Key{"Region", &PlayerProfile::Region}, Base::Key{"PictureURL", &PlayerProfile::PictureURL},
                 Base::Key{"Metadata", &PlayerProfile::Metadata}};
};

using IPlayerProfile = PlayerProfile;

/// Main thread only. Each operation calls one of its callbacks, once.
class IPlayerProfileManager {
 public:
  using ProfilesByAccount = Base::OrderedMap<IPlayerProfile>;

  virtual ~IPlayerProfileManager() = default;

  /// The player's own card, once one has been loaded, fetched or published.
  [[nodiscard]] virtual std::optional<IPlayerProfile> PlayerProfile() const = 0;

  virtual void FetchPlayerProfile(Callback<IPlayerProfile> success, Callback<CloudSaveError> error) = 0;

  /// An account without a card is left out.
  virtual void FetchPublicPlayerProfiles(const std::vector<std::string>& accountIds,
                                         Callback<ProfilesByAccount> success, Callback<CloudSaveError> error) = 0;

  /// The card gets the player's account id, and is kept on the device even when the request fails.
  virtual void PublishPlayerProfile(std::optional<IPlayerProfile> profile, Callback<IPlayerProfile> success,
                                    Callback<CloudSaveError> error) = 0;
};

}  // namespace Corvana::Platform
