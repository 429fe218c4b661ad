/*
 * Describes the JSON bodies exchanged with the clan service as plain structs. Each mapped record
 * lists its keys in a Fields tuple, which pairs the spelling used in the JSON with a pointer to
 * the member, so a member can be renamed without a change to the format, but a key cannot. Numbers
 * and flags start at zero and false, which makes an unset one look the same as one sent with that
 * value. Records hold each other by value, so a nested type has to stand above the types that use
 * it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

// The clan service's records. A text, a map or a nested record that may be missing is optional; a missing list is
// empty.
namespace Corvana::Platform::Clans::API::Models {

using Base::Key;
using Text = std::optional<std::string>;
using TextMap = std::optional<Base::TextMap>;

struct UpsertPlayerRequest {
  Text Name;
  TextMap Metadata;

  // The tuple stands below the members because a static member's initializer sees only what the
  // class has declared so far. A new member needs an entry here as well, or the mapping does not
  // know of it.
  static constexpr auto Fields =
      std::tuple{Key{"name", &UpsertPlayerRequest::Name}, Key{"metadata", &UpsertPlayerRequest::Metadata}};
};

struct CreateClanRequest {
  // The id is an optional text, so a request can be built without one; the answer has its own id
  // field to read the clan's id from.
  Text PublicId;
  Text Name;
  TextMap Metadata;
  Text OwnerPublicId;
  // Both flags are plain booleans, so a caller who leaves them alone asks for a clan with neither.
  bool AllowApplication = false;
  bool AutoJoin = false;
  Text Region;
  Text Description;

  // The members end in "Id" while the keys end in "ID"; the key is the spelling that counts in the
  // JSON.
  static constexpr auto Fields = std::tuple{Key{"publicID", &CreateClanRequest::PublicId},
                                            Key{"name", &CreateClanRequest::Name},
                                            Key{"metadata", &CreateClanRequest::Metadata},
                                            Key{"ownerPublicID", &CreateClanRequest::OwnerPublicId},
                                            Key{"allowApplication", &CreateClanRequest::AllowApplication},
                                            Key{"autoJoin", &CreateClanRequest::AutoJoin},
                                            Key{"region", &CreateClanRequest::Region},
                                            Key{"description", &CreateClanRequest::Description}};
};

// Has the fields of the create request except the clan's own id, so the body does not say which
// clan is meant and the caller has to name it elsewhere.
struct UpdateClanRequest {
  Text Name;
  TextMap Metadata;
  Text OwnerPublicId;
  // Neither flag can express "unchanged": false is both the default and a real setting. To alter
  // only the name, say, a caller must still fill in both flags with the values the clan has now.
  bool AllowApplication = false;
  bool AutoJoin = false;
  Text Region;
  Text Description;

  static constexpr auto Fields = std::tuple{Key{"name", &UpdateClanRequest::Name},
                                            Key{"metadata", &UpdateClanRequest::Metadata},
                                            Key{"ownerPublicID", &UpdateClanRequest::OwnerPublicId},
                                            Key{"allowApplication", &UpdateClanRequest::AllowApplication},
                                            Key{"autoJoin", &UpdateClanRequest::AutoJoin},
                                            Key{"region", &UpdateClanRequest::Region},
                                            Key{"description", &UpdateClanRequest::Description}};
};

struct JoinClanRequest {
  // The level is a text here, as it is in the membership records; numbers for levels appear only
  // in the game's configuration.
  Text Level;
  Text PlayerPublicID;
  Text Message;

  static constexpr auto Fields =
      std::tuple{Key{"level", &JoinClanRequest::Level}, Key{"playerPublicID", &JoinClanRequest::PlayerPublicID},
                 Key{"message", &JoinClanRequest::Message}};
};

/// The requester's key is spelled "requestor" in every record that has it.
struct RemoveMemberRequest {
  Text PlayerPublicID;
  Text RequesterPublicID;

  static constexpr auto Fields = std::tuple{Key{"playerPublicID", &RemoveMemberRequest::PlayerPublicID},
                                            Key{"requestorPublicID", &RemoveMemberRequest::RequesterPublicID}};
};

// Serves both directions: nothing in the record tells a promotion from a demotion, so that choice
// has to be made outside the body.
struct PromoteOrDemoteMemberRequest {
  Text PlayerPublicID;
  Text RequesterPublicID;

  static constexpr auto Fields = std::tuple{Key{"playerPublicID", &PromoteOrDemoteMemberRequest::PlayerPublicID},
                                            Key{"requestorPublicID", &PromoteOrDemoteMemberRequest::RequesterPublicID}};
};

// Names only the player concerned; unlike the removal and the promotion, it has no key for a
// requester.
struct TransferOwnershipRequest {
  Text PlayerPublicID;

  static constexpr auto Fields = std::tuple{Key{"playerPublicID", &TransferOwnershipRequest::PlayerPublicID}};
};

// As with promotion, the record is the same for both outcomes and does not hold the decision
// itself.
struct ApproveOrDenyMembershipRequest {
  Text PlayerPublicID;
  // The member is spelled like its key here, while the two member requests above spell theirs
  // "Requester"; all three write the same key.
  Text RequestorPublicID;

  static constexpr auto Fields =
      std::tuple{Key{"playerPublicID", &ApproveOrDenyMembershipRequest::PlayerPublicID},
                 Key{"requestorPublicID", &ApproveOrDenyMembershipRequest::RequestorPublicID}};
};

// The short form of a clan, with just enough to show it and to ask for the rest by its id.
struct PlayerClanInfo {
  Text Name;
  Text PublicID;

  static constexpr auto Fields =
      std::tuple{Key{"name", &PlayerClanInfo::Name}, Key{"publicID", &PlayerClanInfo::PublicID}};
};

// Sorts a player's clans by how the player stands to them. Every list is a plain vector, so a
// standing without clans is an empty list and needs no check for absence.
struct PlayerClans {
  std::vector<PlayerClanInfo> Owned;
  std::vector<PlayerClanInfo> Approved;
  std::vector<PlayerClanInfo> Banned;
  std::vector<PlayerClanInfo> Denied;
  std::vector<PlayerClanInfo> PendingApplications;
  std::vector<PlayerClanInfo> PendingInvites;

  static constexpr auto Fields = std::tuple{Key{"owned", &PlayerClans::Owned},
                                            Key{"approved", &PlayerClans::Approved},
                                            Key{"banned", &PlayerClans::Banned},
                                            Key{"denied", &PlayerClans::Denied},
                                            Key{"pendingApplications", &PlayerClans::PendingApplications},
                                            Key{"pendingInvites", &PlayerClans::PendingInvites}};
};

// The clan as seen from one of a player's memberships. It lacks the two joining flags that a
// search result has, so whether the clan takes applications cannot be read from it.
struct MembershipClan {
  TextMap Metadata;
  Text Name;
  Text PublicID;
  std::int32_t MembershipCount = 0;

  static constexpr auto Fields =
      std::tuple{Key{"metadata", &MembershipClan::Metadata}, Key{"name", &MembershipClan::Name},
                 Key{"publicID", &MembershipClan::PublicID}, Key{"membershipCount", &MembershipClan::MembershipCount}};
};

struct Membership {
  // Three separate flags rather than one state. All three are false by default, so a membership on
  // which nothing has been decided shows none of them, and code that tests only Approved cannot
  // tell a denial from an open application.
  bool Approved = false;
  bool Denied = false;
  bool Banned = false;
  // Held by value, so it can be read without a check; if nothing fills it, its texts are absent
  // and its count is 0.
  MembershipClan Clan;
  Text Level;
  Text Message;

  static constexpr auto Fields = std::tuple{
      Key{"approved", &Membership::Approved}, Key{"denied", &Membership::Denied}, Key{"banned", &Membership::Banned},
      Key{"clan", &Membership::Clan},         Key{"level", &Membership::Level},   Key{"message", &Membership::Message}};
};

/// Declared by the service, and not used.
struct MembershipPlayer {
  static constexpr auto Fields = std::tuple{};
};

// One entry of a search result. The region, description, owner and roster are found only in the
// answer for a single clan.
struct ClanSummary {
  Text Name;
  TextMap Metadata;
  std::int32_t MembershipCount = 0;
  Text PublicID;
  bool AllowApplication = false;
  bool AutoJoin = false;

  static constexpr auto Fields = std::tuple{Key{"name", &ClanSummary::Name},
                                            Key{"metadata", &ClanSummary::Metadata},
                                            Key{"membershipCount", &ClanSummary::MembershipCount},
                                            Key{"publicID", &ClanSummary::PublicID},
                                            Key{"allowApplication", &ClanSummary::AllowApplication},
                                            Key{"autoJoin", &ClanSummary::AutoJoin}};
};

// Also used for the previous and the new owner in the answers to leaving a clan and to
// transferring it.
struct ClanOwner {
  Text Name;
  Text PublicID;

  static constexpr auto Fields = std::tuple{Key{"name", &ClanOwner::Name}, Key{"publicID", &ClanOwner::PublicID}};
};

// Has the same two fields as the owner record but is a type of its own, so either can grow without
// touching the other.
struct RosterMembershipApprover {
  Text Name;
  Text PublicID;

  static constexpr auto Fields =
      std::tuple{Key{"name", &RosterMembershipApprover::Name}, Key{"publicID", &RosterMembershipApprover::PublicID}};
};

struct RosterMembershipPlayer {
  Text Name;
  Text PublicID;
  // Optional, so code that shows who approved a member must first check that there is someone to
  // show.
  std::optional<RosterMembershipApprover> Approver;

  static constexpr auto Fields =
      std::tuple{Key{"name", &RosterMembershipPlayer::Name}, Key{"publicID", &RosterMembershipPlayer::PublicID},
                 Key{"approver", &RosterMembershipPlayer::Approver}};
};

// One person's membership as seen from the clan, the counterpart of Membership, which shows it
// from the player's side. It serves for the roster and for pending applications alike, so which of
// the two it is follows from the list that holds it, not from a flag.
struct RosterMembership {
  Text Level;
  Text Message;
  // This id stands beside the player record, which has a PublicID of its own; the two are separate
  // keys at different depths.
  Text PublicID;
  RosterMembershipPlayer Player;

  static constexpr auto Fields =
      std::tuple{Key{"level", &RosterMembership::Level}, Key{"message", &RosterMembership::Message},
                 Key{"publicID", &RosterMembership::PublicID}, Key{"player", &RosterMembership::Player}};
};

// Exists for its nesting: the applications sit one level down in the clan's answer, at
// "memberships" and then "pendingApplications".
struct ClanMemberships {
  std::vector<RosterMembership> PendingApplications;

  static constexpr auto Fields = std::tuple{Key{"pendingApplications", &ClanMemberships::PendingApplications}};
};

struct UpsertPlayerResponse {
  // False until set, so an answer that never states its success counts as a failure. The same
  // holds for the Success flag of every answer below.
  bool Success = false;
  // Optional because an answer can come without a reason, even when Success is false; check it
  // before showing it.
  Text Reason;

  static constexpr auto Fields =
      std::tuple{Key{"success", &UpsertPlayerResponse::Success}, Key{"reason", &UpsertPlayerResponse::Reason}};
};

struct RetrievePlayerResponse {
  bool Success = false;
  Text Reason;
  Text PublicID;
  Text Name;
  TextMap Metadata;
  // The times are 64-bit integers, and 0 is also what an unset time looks like.
  std::int64_t CreatedAt = 0;
  std::int64_t UpdatedAt = 0;
  PlayerClans Clans;
  // Here the key "memberships" holds a list of Membership, whereas in a single clan's answer the
  // same key holds an object of type ClanMemberships.
  std::vector<Membership> Memberships;

  static constexpr auto Fields = std::tuple{
      Key{"success", &RetrievePlayerResponse::Success},        Key{"reason", &RetrievePlayerResponse::Reason},
      Key{"publicID", &RetrievePlayerResponse::PublicID},      Key{"name", &RetrievePlayerResponse::Name},
      Key{"metadata", &RetrievePlayerResponse::Metadata},      Key{"createdAt", &RetrievePlayerResponse::CreatedAt},
      Key{"updatedAt", &RetrievePlayerResponse::UpdatedAt},    Key{"clans", &RetrievePlayerResponse::Clans},
      Key{"memberships", &RetrievePlayerResponse::Memberships}};
};

/// The handler's copy of a player answer, for the layers above.
struct Player {
  // The members match the answer above from PublicID on; Success and Reason are left out, and
  // there is no Fields tuple, so this type is not mapped to JSON. A field added to the answer must
  // be added here too if the layers above are to see it.
  Text PublicID;
  Text Name;
  TextMap Metadata;
  std::int64_t CreatedAt = 0;
  std::int64_t UpdatedAt = 0;
  PlayerClans Clans;
  std::vector<Membership> Memberships;
};

// The only answer here without a Reason, so a false Success comes with no explanation from this
// record.
struct GetGameConfigResponse {
  bool Success = false;
  // All the limits are plain integers starting at 0, so a limit that was not set cannot be told
  // from one configured as 0. Check Success before enforcing any of them.
  std::int32_t CooldownAfterDelete = 0;
  std::int32_t CooldownAfterDeny = 0;
  std::int32_t CooldownBeforeApply = 0;
  std::int32_t CooldownBeforeInvite = 0;
  std::int32_t MaxClansPerPlayer = 0;
  std::int32_t MaxMembers = 0;
  std::int32_t MaxPendingInvites = 0;
  // Pairs each level's text with a number. Other records give a member's level as text, so this
  // map is what links it to the numeric level limits below.
  Base::OrderedMap<std::int32_t> MembershipLevels;
  TextMap Metadata;
  std::int32_t MinLevelOffsetToDemoteMember = 0;
  std::int32_t MinLevelOffsetToPromoteMember = 0;
  std::int32_t MinLevelOffsetToRemoveMember = 0;
  std::int32_t MinLevelToAcceptApplication = 0;
  std::int32_t MinLevelToCreateInvitation = 0;
  std::int32_t MinLevelToRemoveMember = 0;
  Text Name;
  Text PublicID;

  static constexpr auto Fields =
      std::tuple{Key{"success", &GetGameConfigResponse::Success},
                 Key{"cooldownAfterDelete", &GetGameConfigResponse::CooldownAfterDelete},
                 Key{"cooldownAfterDeny", &GetGameConfigResponse::CooldownAfterDeny},
                 Key{"cooldownBeforeApply", &GetGameConfigResponse::CooldownBeforeApply},
                 Key{"cooldownBeforeInvite", &GetGameConfigResponse::CooldownBeforeInvite},
                 Key{"maxClansPerPlayer", &GetGameConfigResponse::MaxClansPerPlayer},
                 Key{"maxMembers", &GetGameConfigResponse::MaxMembers},
                 Key{"maxPendingInvites", &GetGameConfigResponse::MaxPendingInvites},
                 Key{"membershipLevels", &GetGameConfigResponse::MembershipLevels},
                 Key{"metadata", &GetGameConfigResponse::Metadata},
                 Key{"minLevelOffsetToDemoteMember", &GetGameConfigResponse::MinLevelOffsetToDemoteMember},
                 Key{"minLevelOffsetToPromoteMember", &GetGameConfigResponse::MinLevelOffsetToPromoteMember},
                 Key{"minLevelOffsetToRemoveMember", &GetGameConfigResponse::MinLevelOffsetToRemoveMember},
                 Key{"minLevelToAcceptApplication", &GetGameConfigResponse::MinLevelToAcceptApplication},
                 Key{"minLevelToCreateInvitation", &GetGameConfigResponse::MinLevelToCreateInvitation},
                 Key{"minLevelToRemoveMember", &GetGameConfigResponse::MinLevelToRemoveMember},
                 Key{"name", &GetGameConfigResponse::Name},
                 Key{"publicID", &GetGameConfigResponse::PublicID}};
};

struct CreateClanResponse {
  bool Success = false;
  Text Reason;
  // Absent unless the answer brings it, so a caller should look at Success before going on with
  // the new id.
  Text PublicId;

  static constexpr auto Fields =
      std::tuple{Key{"success", &CreateClanResponse::Success}, Key{"reason", &CreateClanResponse::Reason},
                 Key{"publicID", &CreateClanResponse::PublicId}};
};

// Reports the outcome only and returns no clan data; a caller that wants the stored state has to
// fetch the clan.
struct UpdateClanResponse {
  bool Success = false;
  Text Reason;

  static constexpr auto Fields =
      std::tuple{Key{"success", &UpdateClanResponse::Success}, Key{"reason", &UpdateClanResponse::Reason}};
};

// The fullest picture of a clan: a search result's fields, plus owner, roster, applications,
// region and description.
struct GetClanByIdResponse {
  bool Success = false;
  Text Reason;
  Text Name;
  TextMap Metadata;
  std::int32_t MembershipCount = 0;
  Text PublicID;
  bool AllowApplication = false;
  bool AutoJoin = false;
  // An optional record of optional texts, so reading the owner's name takes two checks: one for
  // the owner and one for the name.
  std::optional<ClanOwner> Owner;
  std::vector<RosterMembership> Roster;
  // Held by value, so its list can be walked at once; without applications the loop simply does
  // not run.
  ClanMemberships Memberships;
  Text Region;
  Text Description;

  static constexpr auto Fields = std::tuple{Key{"success", &GetClanByIdResponse::Success},
                                            Key{"reason", &GetClanByIdResponse::Reason},
                                            Key{"name", &GetClanByIdResponse::Name},
                                            Key{"metadata", &GetClanByIdResponse::Metadata},
                                            Key{"membershipCount", &GetClanByIdResponse::MembershipCount},
                                            Key{"publicID", &GetClanByIdResponse::PublicID},
                                            Key{"allowApplication", &GetClanByIdResponse::AllowApplication},
                                            Key{"autoJoin", &GetClanByIdResponse::AutoJoin},
                                            Key{"owner", &GetClanByIdResponse::Owner},
                                            Key{"roster", &GetClanByIdResponse::Roster},
                                            Key{"memberships", &GetClanByIdResponse::Memberships},
                                            Key{"region", &GetClanByIdResponse::Region},
                                            Key{"description", &GetClanByIdResponse::Description}};
};

struct SearchClansResponse {
  bool Success = false;
  Text Reason;
  // Empty both when nothing matched and when the answer failed, so only Success tells a fruitless
  // search from a failed one.
  std::vector<ClanSummary> Clans;

  static constexpr auto Fields =
      std::tuple{Key{"success", &SearchClansResponse::Success}, Key{"reason", &SearchClansResponse::Reason},
                 Key{"clans", &SearchClansResponse::Clans}};
};

struct JoinClanResponse {
  bool Success = false;
  Text Reason;
  // Separate from Success: with Success true and Approved false, the request itself went through
  // but the player is not a member yet.
  bool Approved = false;

  static constexpr auto Fields =
      std::tuple{Key{"success", &JoinClanResponse::Success}, Key{"reason", &JoinClanResponse::Reason},
                 Key{"approved", &JoinClanResponse::Approved}};
};

struct LeaveClanResponse {
  bool Success = false;
  Text Reason;
  // Tells whether the clan itself is gone, which a caller must know before it asks for that clan
  // again.
  bool IsDeleted = false;
  // Both owners are optional and independent, so one can be present without the other; check each
  // on its own.
  std::optional<ClanOwner> PreviousOwner;
  std::optional<ClanOwner> NewOwner;

  static constexpr auto Fields = std::tuple{
      Key{"success", &LeaveClanResponse::Success}, Key{"reason", &LeaveClanResponse::Reason},
      Key{"isDeleted", &LeaveClanResponse::IsDeleted}, Key{"previousOwner", &LeaveClanResponse::PreviousOwner},
      Key{"newOwner", &LeaveClanResponse::NewOwner}};
};

struct RemoveMemberResponse {
  bool Success = false;
  Text Reason;

  static constexpr auto Fields =
      std::tuple{Key{"success", &RemoveMemberResponse::Success}, Key{"reason", &RemoveMemberResponse::Reason}};
};

// Does not return the level the member now has, so it has to be read from the clan or the player
// afterwards.
struct PromoteOrDemoteMemberResponse {
  bool Success = false;
  Text Reason;

  static constexpr auto Fields = std::tuple{Key{"success", &PromoteOrDemoteMemberResponse::Success},
                                            Key{"reason", &PromoteOrDemoteMemberResponse::Reason}};
};

struct TransferOwnershipResponse {
  bool Success = false;
  Text Reason;
  // Unlike leaving a clan, this answer has no deletion flag; the two owners are its only details.
  std::optional<ClanOwner> PreviousOwner;
  std::optional<ClanOwner> NewOwner;

  static constexpr auto Fields =
      std::tuple{Key{"success", &TransferOwnershipResponse::Success}, Key{"reason", &TransferOwnershipResponse::Reason},
                 Key{"previousOwner", &TransferOwnershipResponse::PreviousOwner},
                 Key{"newOwner", &TransferOwnershipResponse::NewOwner}};
};

// Like its request, it does not repeat which decision was made, so the caller must remember what
// it asked for.
struct ApproveOrDenyMembershipResponse {
  bool Success = false;
  Text Reason;

  static constexpr auto Fields = std::tuple{Key{"success", &ApproveOrDenyMembershipResponse::Success},
                                            Key{"reason", &ApproveOrDenyMembershipResponse::Reason}};
};

}  // namespace Corvana::Platform::Clans::API::Models
