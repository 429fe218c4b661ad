/*
 * Turns the outcomes of clan operations into analytics events. Each public method builds its
 * parameters with the small helpers, which put the tenant and clan first, and passes them to the
 * longer Send, which adds placement and error and picks the success or failure suffix. The shorter
 * Send then joins the event name and dispatches it, or drops the event if there is no analytics.
 * The player sync events skip the longer Send, because they place their entries differently.
 */
#include "Runtime/Services/Clans/Analytics/AnalyticsHandler.h"

#include <fmt/format.h>

#include "Runtime/Core/Utilities/DispatchEvent.h"

namespace Corvana::Platform::Clans::Analytics {
namespace {

// Short names for the two endings of an event's name; the longer Send chooses between them by
// whether a reason was given.
constexpr auto Succeeded = AnalyticsHandler::EventSuccessSuffix;
constexpr auto Failed = AnalyticsHandler::EventFailureSuffix;

/// What every event of one clan begins with, then the entries given.
EventParameters Member(const Text& tenantId, const Text& clanId, const Text& clanName, const EventParameters& more) {
  // The three ids are set even when they are absent texts, so the keys are there for every clan
  // event. A clan that could not be created, for instance, still has a "clanId" entry.
  EventParameters parameters{{"tenantId", tenantId}, {"clanId", clanId}, {"clanName", clanName}};
  for (const auto& [key, value] : more) parameters.Set(key, value);
  return parameters;
}

EventParameters ClanData(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                         PrivacySettings privacySetting) {
  // The privacy setting is sent under its enumerator's name, so renaming an enumerator changes the
  // data that the events carry.
  return Member(tenantId, clanId, clanName,
                {{"ownerId", ownerId}, {"privacySettings", Base::EnumName(privacySetting)}});
}

// Used for both outcomes of a membership request, so the success and failure events share the same
// entries apart from the error. The player's message goes into the event as it was given.
EventParameters Request(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                        const Text& membershipLevel, const Text& message) {
  return Member(tenantId, clanId, clanName,
                {{"playerId", playerId}, {"membershipLevel", membershipLevel}, {"message", message}});
}

// Shared by removal, approval and denial: playerId is the one acted upon, requesterId the one who
// asked for it.
EventParameters Players(const Text& playerId, const Text& requesterId) {
  return {{"playerId", playerId}, {"requesterId", requesterId}};
}

// The current level comes before the previous one, in the parameters and in the event. All four
// arguments have the same type, so the compiler does not notice a swap.
EventParameters Levels(const Text& playerId, const Text& requesterId, const Text& currentLevel,
                       const Text& previousLevel) {
  return {{"playerId", playerId},
          {"requesterId", requesterId},
          {"currentLevel", currentLevel},
          {"previousLevel", previousLevel}};
}

// The current owner comes first here as well, and again only the order of the arguments tells the
// two apart.
EventParameters Owners(const Text& currentOwnerId, const Text& previousOwnerId) {
  return {{"currentOwnerId", currentOwnerId}, {"previousOwnerId", previousOwnerId}};
}

}  // namespace

void AnalyticsHandler::PlayerSyncSucceeded(const Text& tenantId, const Text& playerId,
                                           const std::vector<std::string>& clanIds,
                                           const std::vector<std::string>& clanNames, const Text& placement) {
  // Calls the shorter Send directly, since here placement comes before the clan lists instead of
  // after all the entries. The suffix therefore has to be named by hand.
  Send("PlayerSync", Succeeded,
       {{"tenantId", tenantId},
        {"playerId", playerId},
        {"placement", placement},
        {"clanIds", fmt::format("{}", fmt::join(clanIds, ","))},
        {"clanNames", fmt::format("{}", fmt::join(clanNames, ","))}});
}

void AnalyticsHandler::PlayerSyncFailed(const Text& tenantId, const Text& playerId, const Text& reason,
                                        const Text& placement) {
  // The clan lists are sent as empty texts rather than left out, so both sync events have the same
  // keys, and the failure only adds the error at the end.
  Send("PlayerSync", Failed,
       {{"tenantId", tenantId},
        {"playerId", playerId},
        {"placement", placement},
        {"clanIds", ""},
        {"clanNames", ""},
        {"error", reason}});
}

void AnalyticsHandler::CreateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& ownerId, PrivacySettings privacySetting, const Text& placement) {
  // An outer optional without a value means success. The error position passed here has no effect
  // then, but it matches the failure call, so the two stay alike.
  Send("ClanCreated", std::nullopt, ClanData(tenantId, clanId, clanName, ownerId, privacySetting), placement,
       ErrorAt::Last);
}

// Takes the owner's id before the clan's name, while the success method takes the clan's id, its
// name and then the owner. All are of one type, so a call copied from the other method would
// compile with its values in the wrong places.
void AnalyticsHandler::CreateClanFailed(const Text& tenantId, const Text& ownerId, const Text& clanName,
                                        PrivacySettings privacySetting, const Text& reason, const Text& placement) {
  // The clan has no id, since it was not created.
  Send("ClanCreated", reason, ClanData(tenantId, std::nullopt, clanName, ownerId, privacySetting), placement,
       ErrorAt::Last);
}

void AnalyticsHandler::UpdateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& ownerId, PrivacySettings privacySetting, const Text& placement) {
  Send("ClanUpdated", std::nullopt, ClanData(tenantId, clanId, clanName, ownerId, privacySetting), placement,
       ErrorAt::Last);
}

void AnalyticsHandler::UpdateClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                        const Text& ownerId, PrivacySettings privacySetting, const Text& reason,
                                        const Text& placement) {
  // The clan exists in this case, so unlike a failed creation its id is passed on. As for
  // creation, the error goes after the placement.
  Send("ClanUpdated", reason, ClanData(tenantId, clanId, clanName, ownerId, privacySetting), placement, ErrorAt::Last);
}

void AnalyticsHandler::RequestMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                  const Text& playerId, const Text& membershipLevel,
                                                  const Text& message, const Text& placement) {
  // No error position is given, so the default from the declaration applies, as it does for all
  // the events below.
  Send("MembershipRequested", std::nullopt, Request(tenantId, clanId, clanName, playerId, membershipLevel, message),
       placement);
}

void AnalyticsHandler::RequestMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& membershipLevel, const Text& message,
                                               const Text& reason, const Text& placement) {
  Send("MembershipRequested", reason, Request(tenantId, clanId, clanName, playerId, membershipLevel, message),
       placement);
}

void AnalyticsHandler::LeaveClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& placement) {
  // Leaving involves only the player, so a single entry follows the clan's data and there is no
  // requester.
  Send("MemberLeftClan", std::nullopt, Member(tenantId, clanId, clanName, {{"playerId", playerId}}), placement);
}

void AnalyticsHandler::LeaveClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                       const Text& playerId, const Text& reason, const Text& placement) {
  Send("MemberLeftClan", reason, Member(tenantId, clanId, clanName, {{"playerId", playerId}}), placement);
}

void AnalyticsHandler::PromoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                              const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                              const Text& previousLevel, const Text& placement) {
  // Promotion and demotion build identical parameters; only the event's name tells the direction,
  // and the levels are not compared here.
  Send("MemberPromoted", std::nullopt,
       Member(tenantId, clanId, clanName, Levels(playerId, requesterId, currentLevel, previousLevel)), placement);
}

void AnalyticsHandler::PromoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                           const Text& previousLevel, const Text& reason, const Text& placement) {
  // Both levels are sent as the caller gave them, even though the change did not happen.
  Send("MemberPromoted", reason,
       Member(tenantId, clanId, clanName, Levels(playerId, requesterId, currentLevel, previousLevel)), placement);
}

void AnalyticsHandler::DemoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                             const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                             const Text& previousLevel, const Text& placement) {
  Send("MemberDemoted", std::nullopt,
       Member(tenantId, clanId, clanName, Levels(playerId, requesterId, currentLevel, previousLevel)), placement);
}

void AnalyticsHandler::DemoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                          const Text& previousLevel, const Text& reason, const Text& placement) {
  Send("MemberDemoted", reason,
       Member(tenantId, clanId, clanName, Levels(playerId, requesterId, currentLevel, previousLevel)), placement);
}

void AnalyticsHandler::RemoveMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                             const Text& playerId, const Text& requesterId, const Text& placement) {
  // Removal, approval and denial differ only in the stem, so a change to their common entries
  // belongs in Players and reaches all six events.
  Send("MemberRemoved", std::nullopt, Member(tenantId, clanId, clanName, Players(playerId, requesterId)), placement);
}

void AnalyticsHandler::RemoveMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& requesterId, const Text& reason,
                                          const Text& placement) {
  Send("MemberRemoved", reason, Member(tenantId, clanId, clanName, Players(playerId, requesterId)), placement);
}

void AnalyticsHandler::ApproveMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                  const Text& playerId, const Text& requesterId,
                                                  const Text& placement) {
  Send("MembershipApproved", std::nullopt, Member(tenantId, clanId, clanName, Players(playerId, requesterId)),
       placement);
}

void AnalyticsHandler::ApproveMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& requesterId, const Text& reason,
                                               const Text& placement) {
  // An approval that fails keeps the stem "MembershipApproved"; it is the failure suffix that
  // marks it, so a query on the stem alone would count both outcomes.
  Send("MembershipApproved", reason, Member(tenantId, clanId, clanName, Players(playerId, requesterId)), placement);
}

void AnalyticsHandler::DenyMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& requesterId, const Text& placement) {
  Send("MembershipDenied", std::nullopt, Member(tenantId, clanId, clanName, Players(playerId, requesterId)), placement);
}

void AnalyticsHandler::DenyMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                            const Text& playerId, const Text& requesterId, const Text& reason,
                                            const Text& placement) {
  Send("MembershipDenied", reason, Member(tenantId, clanId, clanName, Players(playerId, requesterId)), placement);
}

void AnalyticsHandler::TransferClanOwnershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                      const Text& currentOwnerId, const Text& previousOwnerId,
                                                      const Text& placement) {
  // Names the two owners in place of a player and a requester, so who asked for the transfer is
  // not part of the event.
  Send("ClanOwnershipTransferred", std::nullopt,
       Member(tenantId, clanId, clanName, Owners(currentOwnerId, previousOwnerId)), placement);
}

void AnalyticsHandler::TransferClanOwnershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                   const Text& currentOwnerId, const Text& previousOwnerId,
                                                   const Text& reason, const Text& placement) {
  Send("ClanOwnershipTransferred", reason, Member(tenantId, clanId, clanName, Owners(currentOwnerId, previousOwnerId)),
       placement);
}

// The reason is an optional around a text that may itself be absent. Only the outer one decides
// the outcome: no value means success, while an absent text handed in as the reason is still a
// failure and still sets an "error" entry.
void AnalyticsHandler::Send(std::string_view stem, const std::optional<Text>& reason, EventParameters parameters,
                            const Text& placement, ErrorAt errorAt) const {
  // The error is set either before or after the placement, never twice, because the entries are
  // meant to keep a fixed order. With reason "full", BeforePlacement ends the list with error,
  // placement, and Last ends it with placement, error.
  if (reason && errorAt == ErrorAt::BeforePlacement) parameters.Set("error", *reason);
  parameters.Set("placement", placement);
  if (reason && errorAt == ErrorAt::Last) parameters.Set("error", *reason);
  // The suffix type of this argument selects the three-argument overload, so the call does not
  // recurse. The parameters were this method's own copy and can be moved on.
  Send(stem, reason ? Failed : Succeeded, std::move(parameters));
}

void AnalyticsHandler::Send(std::string_view stem, std::string_view suffix, EventParameters parameters) const {
  // Without analytics the event is dropped silently, so callers need no check of their own. The
  // test comes before threading is dereferenced, which therefore has to be set only when analytics
  // is.
  if (!analytics) return;
  // The name is prefix, stem and suffix with nothing in between, so any separator has to be part
  // of those constants.
  DispatchEvent(*threading, analytics, fmt::format("{}{}{}", EventPrefix, stem, suffix), std::move(parameters));
}

}  // namespace Corvana::Platform::Clans::Analytics
