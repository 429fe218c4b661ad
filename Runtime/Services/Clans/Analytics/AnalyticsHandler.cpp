#include "Runtime/Services/Clans/Analytics/AnalyticsHandler.h"

#include <fmt/format.h>

#include "Runtime/Core/Utilities/DispatchEvent.h"

namespace Corvana::Platform::Clans::Analytics {
namespace {

constexpr auto Succeeded = AnalyticsHandler::EventSuccessSuffix;
constexpr auto Failed = AnalyticsHandler::EventFailureSuffix;

Text NameOf(PrivacySettings privacySetting) { return Base::EnumName(privacySetting); }

}  // namespace

void AnalyticsHandler::PlayerSyncSucceeded(const Text& tenantId, const Text& playerId,
                                           const std::vector<std::string>& clanIds,
                                           const std::vector<std::string>& clanNames, const Text& placement) {
  Send("PlayerSync", Succeeded,
       {{"tenantId", tenantId},
        {"playerId", playerId},
        {"placement", placement},
        {"clanIds", fmt::format("{}", fmt::join(clanIds, ","))},
        {"clanNames", fmt::format("{}", fmt::join(clanNames, ","))}});
}

void AnalyticsHandler::PlayerSyncFailed(const Text& tenantId, const Text& playerId, const Text& reason,
                                        const Text& placement) {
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
  Send("ClanCreated", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"ownerId", ownerId},
        {"privacySettings", NameOf(privacySetting)},
        {"placement", placement}});
}

void AnalyticsHandler::CreateClanFailed(const Text& tenantId, const Text& ownerId, const Text& clanName,
                                        PrivacySettings privacySetting, const Text& reason, const Text& placement) {
  // The clan has no id, since it was not created.
  Send("ClanCreated", Failed,
       {{"tenantId", tenantId},
        {"clanId", std::nullopt},
        {"clanName", clanName},
        {"ownerId", ownerId},
        {"privacySettings", NameOf(privacySetting)},
        {"placement", placement},
        {"error", reason}});
}

void AnalyticsHandler::UpdateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& ownerId, PrivacySettings privacySetting, const Text& placement) {
  Send("ClanUpdated", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"ownerId", ownerId},
        {"privacySettings", NameOf(privacySetting)},
        {"placement", placement}});
}

void AnalyticsHandler::UpdateClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                        const Text& ownerId, PrivacySettings privacySetting, const Text& reason,
                                        const Text& placement) {
  Send("ClanUpdated", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"ownerId", ownerId},
        {"privacySettings", NameOf(privacySetting)},
        {"placement", placement},
        {"error", reason}});
}

void AnalyticsHandler::RequestMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                  const Text& playerId, const Text& membershipLevel,
                                                  const Text& message, const Text& placement) {
  Send("MembershipRequested", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"membershipLevel", membershipLevel},
        {"message", message},
        {"placement", placement}});
}

void AnalyticsHandler::RequestMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& membershipLevel, const Text& message,
                                               const Text& reason, const Text& placement) {
  Send("MembershipRequested", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"membershipLevel", membershipLevel},
        {"message", message},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::LeaveClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& placement) {
  Send("MemberLeftClan", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"placement", placement}});
}

void AnalyticsHandler::LeaveClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                       const Text& playerId, const Text& reason, const Text& placement) {
  Send("MemberLeftClan", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::PromoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                              const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                              const Text& previousLevel, const Text& placement) {
  Send("MemberPromoted", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"currentLevel", currentLevel},
        {"previousLevel", previousLevel},
        {"placement", placement}});
}

void AnalyticsHandler::PromoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                           const Text& previousLevel, const Text& reason, const Text& placement) {
  Send("MemberPromoted", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"currentLevel", currentLevel},
        {"previousLevel", previousLevel},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::DemoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                             const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                             const Text& previousLevel, const Text& placement) {
  Send("MemberDemoted", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"currentLevel", currentLevel},
        {"previousLevel", previousLevel},
        {"placement", placement}});
}

void AnalyticsHandler::DemoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                          const Text& previousLevel, const Text& reason, const Text& placement) {
  Send("MemberDemoted", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"currentLevel", currentLevel},
        {"previousLevel", previousLevel},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::RemoveMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                             const Text& playerId, const Text& requesterId, const Text& placement) {
  Send("MemberRemoved", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"placement", placement}});
}

void AnalyticsHandler::RemoveMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& requesterId, const Text& reason,
                                          const Text& placement) {
  Send("MemberRemoved", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::ApproveMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                  const Text& playerId, const Text& requesterId,
                                                  const Text& placement) {
  Send("MembershipApproved", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"placement", placement}});
}

void AnalyticsHandler::ApproveMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& requesterId, const Text& reason,
                                               const Text& placement) {
  Send("MembershipApproved", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::DenyMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                               const Text& playerId, const Text& requesterId, const Text& placement) {
  Send("MembershipDenied", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"placement", placement}});
}

void AnalyticsHandler::DenyMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                            const Text& playerId, const Text& requesterId, const Text& reason,
                                            const Text& placement) {
  Send("MembershipDenied", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"playerId", playerId},
        {"requesterId", requesterId},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::TransferClanOwnershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                      const Text& currentOwnerId, const Text& previousOwnerId,
                                                      const Text& placement) {
  Send("ClanOwnershipTransferred", Succeeded,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"currentOwnerId", currentOwnerId},
        {"previousOwnerId", previousOwnerId},
        {"placement", placement}});
}

void AnalyticsHandler::TransferClanOwnershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                                   const Text& currentOwnerId, const Text& previousOwnerId,
                                                   const Text& reason, const Text& placement) {
  Send("ClanOwnershipTransferred", Failed,
       {{"tenantId", tenantId},
        {"clanId", clanId},
        {"clanName", clanName},
        {"currentOwnerId", currentOwnerId},
        {"previousOwnerId", previousOwnerId},
        {"error", reason},
        {"placement", placement}});
}

void AnalyticsHandler::Send(std::string_view stem, std::string_view suffix, EventParameters parameters) const {
  if (!analytics) return;
  DispatchEvent(*threading, analytics, fmt::format("{}{}{}", EventPrefix, stem, suffix), std::move(parameters));
}

}  // namespace Corvana::Platform::Clans::Analytics
