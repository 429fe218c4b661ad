/*
 * Turns the clan service's records into the entities that the runtime hands on. The functions keep
 * no state and read only their arguments; whatever a record lacks, such as the member limit or the
 * number of a level, the caller passes in from the game configuration. Apart from ToEntity for a
 * player, which drops repeated clans, the list functions give one entity per record in the order
 * received, so an empty list gives an empty one.
 */
#include "Runtime/Services/Clans/Encoders/ClansEncoder.h"

#include "Runtime/Services/Clans/ClansUtils.h"

namespace Corvana::Platform::Clans::Encoders::ClansEncoder {
namespace {

// The level belongs to the membership, the other four values to the clan inside it. They are
// matched by position, so the order here must follow ClanMembership.
Entities::ClanMembership ToMembership(const Models::Membership& membership) {
  const Models::MembershipClan& clan = membership.Clan;
  return {clan.PublicID, clan.Name, clan.MembershipCount, clan.Metadata, membership.Level};
}

}  // namespace

Entities::ClansPlayer ToEntity(const Models::Player& player) {
  using enum Entities::ClanType;
  const Models::PlayerClans& clans = player.Clans;
  // The kinds are listed by hand, so a new ClanType needs its own line. The map sorts by the
  // enum's value: iteration starts with Owned (0), although Approved (1) is written first.
  std::map<Entities::ClanType, std::vector<Entities::PlayerClanInfo>> byType{
      {Approved, CreatePlayerClanInfoList(clans.Approved)},
      {Owned, CreatePlayerClanInfoList(clans.Owned)},
      {Banned, CreatePlayerClanInfoList(clans.Banned)},
      {Denied, CreatePlayerClanInfoList(clans.Denied)},
      {PendingApplications, CreatePlayerClanInfoList(clans.PendingApplications)},
      {PendingInvites, CreatePlayerClanInfoList(clans.PendingInvites)}};
  Base::OrderedMap<Entities::ClanMembership> memberships;
  for (const Models::Membership& membership : player.Memberships) {
    // Memberships without a clan id share one fallback key, so only the first of them is kept.
    const std::string clanId = membership.Clan.PublicID.value_or("");
    // The test keeps a later duplicate from replacing an earlier entry: clans A, B, A give two
    // entries, and A's holds the level of the first.
    if (!memberships.Contains(clanId)) memberships.Set(clanId, ToMembership(membership));
  }
  return {.PublicID = player.PublicID,
          .Name = player.Name,
          .Clans = std::move(byType),
          .Memberships = std::move(memberships),
          .Metadata = player.Metadata};
}

// Unlike the overload for a player, this keeps repeats: a clan listed twice comes out twice.
std::vector<Entities::ClanMembership> ToEntity(std::span<const Models::Membership> playerMemberships) {
  std::vector<Entities::ClanMembership> entities;
  entities.reserve(playerMemberships.size());
  for (const Models::Membership& membership : playerMemberships) entities.push_back(ToMembership(membership));
  return entities;
}

// One limit goes into every summary, because it is a setting of the game and not part of a clan's
// record.
std::vector<Entities::ClanSummary> ToClanSummaryEntity(std::span<const Models::ClanSummary> clanSummaries,
                                                       std::int32_t maxMembers) {
  std::vector<Entities::ClanSummary> entities;
  entities.reserve(clanSummaries.size());
  for (const Models::ClanSummary& summary : clanSummaries) {
    // The search answers with neither a region nor a description.
    entities.push_back(
        {.ClanID = summary.PublicID,
         .ClanName = summary.Name,
         .MembershipCount = summary.MembershipCount,
         .Region = "",
         .Description = "",
         .PrivacySettings = ClansUtils::EncodeIntoPrivacySettings(summary.AllowApplication, summary.AutoJoin),
         .Metadata = summary.Metadata,
         .MaxMembers = maxMembers});
  }
  return entities;
}

std::vector<ClanMember> ToClanMemberEntity(std::span<const Models::RosterMembership> rosterMemberships,
                                           const Base::OrderedMap<std::int32_t>& membershipLevels) {
  std::vector<ClanMember> members;
  members.reserve(rosterMemberships.size());
  for (const Models::RosterMembership& entry : rosterMemberships) {
    // Find gives a pointer, null for an unlisted name. With the levels {Officer: 2}, a member
    // titled Officer gets 2, while one titled Guest gets 0 and keeps Guest as the title, so the
    // two cases stay distinguishable.
    const std::int32_t* const level = entry.Level ? membershipLevels.Find(*entry.Level) : nullptr;
    // A member without an approver gets neither an approver id nor a name.
    const auto& approver = entry.Player.Approver;
    members.push_back({.MembershipLevel = level ? *level : 0,
                       .MembershipLevelTitle = entry.Level,
                       .MemberID = entry.Player.PublicID,
                       .MemberName = entry.Player.Name,
                       .ApproverID = approver ? approver->PublicID : std::nullopt,
                       .ApproverName = approver ? approver->Name : std::nullopt});
  }
  return members;
}

std::vector<Entities::PlayerClanInfo> CreatePlayerClanInfoList(std::span<const Models::PlayerClanInfo> clans) {
  std::vector<Entities::PlayerClanInfo> entities;
  entities.reserve(clans.size());
  // Filled by position: the name first, then the id.
  for (const Models::PlayerClanInfo& clan : clans) entities.push_back({clan.Name, clan.PublicID});
  return entities;
}

// Values are copied without conversion, so the cooldowns reach the InSeconds fields exactly as the
// service sent them. The initializers must stay in the order in which GameClanConfig declares its
// fields, or this does not compile.
Entities::GameClanConfig ToGameConfig(const Models::GetGameConfigResponse& config) {
  return {.CooldownAfterDeleteInSeconds = config.CooldownAfterDelete,
          .CooldownAfterDenyInSeconds = config.CooldownAfterDeny,
          .CooldownBeforeApply = config.CooldownBeforeApply,
          .CooldownBeforeInviteInSeconds = config.CooldownBeforeInvite,
          .MaxClansPerPlayer = config.MaxClansPerPlayer,
          .MaxMembers = config.MaxMembers,
          .MaxPendingInvites = config.MaxPendingInvites,
          .MembershipLevels = config.MembershipLevels,
          .Metadata = config.Metadata,
          .MinLevelOffsetToDemoteMember = config.MinLevelOffsetToDemoteMember,
          .MinLevelOffsetToPromoteMember = config.MinLevelOffsetToPromoteMember,
          .MinLevelOffsetToRemoveMember = config.MinLevelOffsetToRemoveMember,
          .MinLevelToAcceptApplication = config.MinLevelToAcceptApplication,
          .MinLevelToCreateInvitation = config.MinLevelToCreateInvitation,
          .MinLevelToRemoveMember = config.MinLevelToRemoveMember,
          .Name = config.Name,
          .PublicID = config.PublicID};
}

}  // namespace Corvana::Platform::Clans::Encoders::ClansEncoder
