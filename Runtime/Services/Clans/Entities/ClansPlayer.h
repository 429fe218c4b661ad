#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "API/Clans/Entities.h"
#include "base/Enum.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Clans::Entities {

/// How a player stands with a clan.
enum class ClanType : std::int32_t {
  Owned = 0,
  Approved = 1,
  Banned = 2,
  Denied = 3,
  PendingApplications = 4,
  PendingInvites = 5,
};

constexpr auto NamesOf(ClanType) {
  using enum ClanType;
  return Base::EnumNames<ClanType>({{Owned, "Owned"},
                                    {Approved, "Approved"},
                                    {Banned, "Banned"},
                                    {Denied, "Denied"},
                                    {PendingApplications, "PendingApplications"},
                                    {PendingInvites, "PendingInvites"}});
}

/// The clan service's record of the player, as the start found it. A new one has nothing.
struct ClansPlayer {
  std::optional<std::string> PublicID;
  std::optional<std::string> Name;
  std::optional<std::map<ClanType, std::vector<PlayerClanInfo>>> Clans;
  /// By clan id.
  std::optional<Base::OrderedMap<ClanMembership>> Memberships;
  std::optional<Base::TextMap> Metadata;
};

using IReadOnlyClansPlayer = const ClansPlayer;

using IReadOnlyClanRecommendationFilter = const ClanRecommendationFilter;

/// The game's clan configuration, as the service reports it.
struct GameClanConfig {
  std::int32_t CooldownAfterDeleteInSeconds = 0;
  std::int32_t CooldownAfterDenyInSeconds = 0;
  std::int32_t CooldownBeforeApply = 0;
  std::int32_t CooldownBeforeInviteInSeconds = 0;
  std::int32_t MaxClansPerPlayer = 0;
  std::int32_t MaxMembers = 0;
  std::int32_t MaxPendingInvites = 0;
  /// The number of each level, by its name.
  Base::OrderedMap<std::int32_t> MembershipLevels;
  std::optional<Base::TextMap> Metadata;
  std::int32_t MinLevelOffsetToDemoteMember = 0;
  std::int32_t MinLevelOffsetToPromoteMember = 0;
  std::int32_t MinLevelOffsetToRemoveMember = 0;
  std::int32_t MinLevelToAcceptApplication = 0;
  std::int32_t MinLevelToCreateInvitation = 0;
  std::int32_t MinLevelToRemoveMember = 0;
  std::optional<std::string> Name;
  std::optional<std::string> PublicID;
};

/// Only MaxMembers and MembershipLevels are read.
using IReadOnlyGameClanConfig = const GameClanConfig;

}  // namespace Corvana::Platform::Clans::Entities
