#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "API/Clans/Clan.h"
#include "Runtime/Services/Clans/API/Models.h"
#include "Runtime/Services/Clans/Entities/ClansPlayer.h"

/// From the clan service's records to the service's entities.
namespace Corvana::Platform::Clans::Encoders::ClansEncoder {

namespace Models = API::Models;

/// Every kind of clan is there, empty when the record has none. Of two memberships of one clan, the first counts.
[[nodiscard]] Entities::ClansPlayer ToEntity(const Models::Player& player);
[[nodiscard]] std::vector<Entities::ClanMembership> ToEntity(std::span<const Models::Membership> playerMemberships);
[[nodiscard]] std::vector<Entities::ClanSummary> ToClanSummaryEntity(std::span<const Models::ClanSummary> clanSummaries,
                                                                     std::int32_t maxMembers);
/// A level that the configuration does not list is 0.
[[nodiscard]] std::vector<ClanMember> ToClanMemberEntity(std::span<const Models::RosterMembership> rosterMemberships,
                                                         const Base::OrderedMap<std::int32_t>& membershipLevels);
[[nodiscard]] std::vector<Entities::PlayerClanInfo> CreatePlayerClanInfoList(
    std::span<const Models::PlayerClanInfo> clans);
[[nodiscard]] Entities::GameClanConfig ToGameConfig(const Models::GetGameConfigResponse& config);

}  // namespace Corvana::Platform::Clans::Encoders::ClansEncoder
