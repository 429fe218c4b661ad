#include "Runtime/Services/Clans/Providers/ClansProvider.h"

#include <algorithm>

#include "Runtime/Services/Clans/Encoders/ClansEncoder.h"

namespace Corvana::Platform::Clans::Providers {
namespace {

namespace Models = API::Models;
using Events = std::shared_ptr<IAnalyticsHandler>;

/// What the analytics handler's operations leave without a value here: the clan's name outside creation and update,
/// the levels and the placement.
const Text None = std::nullopt;

/// The success's event, then the app's callback.
template <class Event>
Callback<> Succeeding(Events events, Event event, Callback<> then) {
  return [events = std::move(events), event = std::move(event), then = std::move(then)] {
    event(*events);
    Notify(then);
  };
}

template <class Value, class Event>
Callback<Value> Succeeding(Events events, Event event, Callback<Value> then) {
  return [events = std::move(events), event = std::move(event), then = std::move(then)](const Value& value) {
    event(*events, value);
    Notify(then, value);
  };
}

/// The failure's event, whose reason reads "Error Forbidden: …", then the app's callback with the error as it is.
template <class Event>
Callback<ClanError> Failing(Events events, Event event, Callback<ClanError> then) {
  return [events = std::move(events), event = std::move(event), then = std::move(then)](const ClanError& error) {
    event(*events, "Error " + error.ToString());
    Notify(then, error);
  };
}

/// The ids and names of the clans that the player belongs to or owns, each clan once.
std::pair<std::vector<std::string>, std::vector<std::string>> ClansOf(const Models::Player& player) {
  std::pair<std::vector<std::string>, std::vector<std::string>> collected;
  auto& [ids, names] = collected;
  for (const auto* list : {&player.Clans.Approved, &player.Clans.Owned}) {
    for (const Models::PlayerClanInfo& clan : *list) {
      const std::string id = clan.PublicID.value_or("");
      if (std::ranges::find(ids, id) != ids.end()) continue;
      ids.push_back(id);
      names.push_back(clan.Name.value_or(""));
    }
  }
  return collected;
}

}  // namespace

void ClansProvider::Initialize(const std::string& gameId, const std::string& playerId,
                               Callback<IReadOnlyClansPlayer> onSuccess, Callback<ClanError> onFailure) {
  if (cache->Player().PublicID) return Notify(onSuccess, cache->Player());
  // The configuration and the player answer apart, and the first outcome is the start's.
  const auto answered = std::make_shared<bool>(false);
  const auto synced = [answered, cache = cache, events = analyticsHandler, gameId, playerId,
                       onSuccess = std::move(onSuccess)](const Models::Player& player) {
    if (std::exchange(*answered, true)) return;
    const auto [ids, names] = ClansOf(player);
    events->PlayerSyncSucceeded(gameId, playerId, ids, names, None);
    cache->SetPlayer(Encoders::ClansEncoder::ToEntity(player));
    Notify(onSuccess, cache->Player());
  };
  const auto failed = [answered, events = analyticsHandler, gameId, playerId,
                       onFailure = std::move(onFailure)](const ClanError& error) {
    if (std::exchange(*answered, true)) return;
    events->PlayerSyncFailed(gameId, playerId, "Error " + error.ToString(), None);
    Notify(onFailure, ClanError{error.Error,
                                "failed initializing clans from backend service. Please, check your internet "
                                "connection, required for initializing Clans: " +
                                    error.Reason});
  };
  handler->Initialize(gameId, playerId, synced, failed);
}

void ClansProvider::RetrievePlayerMemberships(const std::string& gameId, const std::string& playerId,
                                              Callback<std::vector<Entities::ClanMembership>> onSuccess,
                                              Callback<ClanError> onFailure) {
  const auto approved = [onSuccess = std::move(onSuccess)](const Models::Player& player) {
    std::vector<Models::Membership> kept = player.Memberships;
    std::erase_if(kept, [](const Models::Membership& membership) {
      return !membership.Approved || membership.Banned || membership.Denied;
    });
    Notify(onSuccess, Encoders::ClansEncoder::ToEntity(kept));
  };
  handler->RetrievePlayer(gameId, playerId, approved, std::move(onFailure));
}

void ClansProvider::CreateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                               Callback<Clan> onSuccess, Callback<ClanError> onFailure) {
  const auto succeeded = [gameId](IAnalyticsHandler& events, const Clan& created) {
    events.CreateClanSucceeded(gameId, created.Id, created.Name, created.OwnerID, created.PrivacySettings, None);
  };
  const auto failed = [gameId, playerId, clan](IAnalyticsHandler& events, const Text& error) {
    events.CreateClanFailed(gameId, playerId, clan.Name, clan.PrivacySettings, error, None);
  };
  handler->CreateClan(gameId, playerId, clan, Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                      Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::UpdateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                               Callback<> onSuccess, Callback<ClanError> onFailure) {
  const auto succeeded = [gameId, clan](IAnalyticsHandler& events) {
    events.UpdateClanSucceeded(gameId, clan.Id, clan.Name, clan.OwnerID, clan.PrivacySettings, None);
  };
  const auto failed = [gameId, clan](IAnalyticsHandler& events, const Text& error) {
    events.UpdateClanFailed(gameId, clan.Id, clan.Name, clan.OwnerID, clan.PrivacySettings, error, None);
  };
  handler->UpdateClan(gameId, playerId, clan, Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                      Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::GetClanById(const std::string& gameId, const std::string& clanId, Callback<Clan> onSuccess,
                                Callback<ClanError> onFailure) {
  handler->GetClanById(gameId, clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansProvider::SearchClans(const std::string& gameId, const ClanQuery& query,
                                Callback<std::vector<Entities::ClanSummary>> onSuccess, Callback<ClanError> onFailure) {
  handler->SearchClans(gameId, query, std::move(onSuccess), std::move(onFailure));
}

void ClansProvider::JoinClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                             const Text& membershipLevel, const Text& message, Callback<JoinClanResult> onSuccess,
                             Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events, bool) {
    events.RequestMembershipSucceeded(gameId, clanId, None, playerId, membershipLevel, message, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.RequestMembershipFailed(gameId, clanId, None, playerId, membershipLevel, message, error, None);
  };
  const auto result = [onSuccess = std::move(onSuccess)](bool approved) {
    Notify(onSuccess, approved ? JoinClanResult::Approved : JoinClanResult::PendingApproval);
  };
  handler->JoinClan(gameId, playerId, clanId, membershipLevel, message,
                    Succeeding<bool>(analyticsHandler, succeeded, result),
                    Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                              Callback<> onSuccess, Callback<ClanError> onFailure) {
  // An owner who leaves hands the clan over, to a member that the service chooses.
  const auto succeeded = [gameId, playerId, clanId](IAnalyticsHandler& events, bool isOwnershipTransfer) {
    events.LeaveClanSucceeded(gameId, clanId, None, playerId, None);
    if (isOwnershipTransfer) events.TransferClanOwnershipSucceeded(gameId, clanId, None, None, playerId, None);
  };
  const auto failed = [gameId, playerId, clanId](IAnalyticsHandler& events, const Text& error) {
    events.LeaveClanFailed(gameId, clanId, None, playerId, error, None);
  };
  const auto done = [onSuccess = std::move(onSuccess)](bool) { Notify(onSuccess); };
  handler->LeaveClan(gameId, playerId, clanId, Succeeding<bool>(analyticsHandler, succeeded, done),
                     Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                 const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.RemoveMemberSucceeded(gameId, clanId, None, userId, playerId, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.RemoveMemberFailed(gameId, clanId, None, userId, playerId, error, None);
  };
  handler->RemoveMember(gameId, playerId, clanId, userId, Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                        Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                 const std::string& demotedPlayerId, Callback<> onSuccess,
                                 Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.DemoteMemberSucceeded(gameId, clanId, None, demotedPlayerId, playerId, None, None, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.DemoteMemberFailed(gameId, clanId, None, demotedPlayerId, playerId, None, None, error, None);
  };
  handler->DemoteMember(gameId, playerId, clanId, demotedPlayerId,
                        Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                        Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                  const std::string& promotedPlayerId, Callback<> onSuccess,
                                  Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.PromoteMemberSucceeded(gameId, clanId, None, promotedPlayerId, playerId, None, None, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.PromoteMemberFailed(gameId, clanId, None, promotedPlayerId, playerId, None, None, error, None);
  };
  handler->PromoteMember(gameId, playerId, clanId, promotedPlayerId,
                         Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                         Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::TransferOwnership(const std::string& gameId, const std::string& requesterId,
                                      const std::string& userId, const std::string& clanId, Callback<> onSuccess,
                                      Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.TransferClanOwnershipSucceeded(gameId, clanId, None, userId, requesterId, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.TransferClanOwnershipFailed(gameId, clanId, None, userId, requesterId, error, None);
  };
  handler->TransferOwnership(gameId, userId, clanId, Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                             Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::ApproveMembership(const std::string& gameId, const std::string& requesterId,
                                      const std::string& userId, const std::string& clanId, Callback<> onSuccess,
                                      Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.ApproveMembershipSucceeded(gameId, clanId, None, userId, requesterId, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.ApproveMembershipFailed(gameId, clanId, None, userId, requesterId, error, None);
  };
  handler->ApproveMembership(gameId, requesterId, userId, clanId,
                             Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                             Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::DenyMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                                   const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) {
  const auto succeeded = [=](IAnalyticsHandler& events) {
    events.DenyMembershipSucceeded(gameId, clanId, None, userId, requesterId, None);
  };
  const auto failed = [=](IAnalyticsHandler& events, const Text& error) {
    events.DenyMembershipFailed(gameId, clanId, None, userId, requesterId, error, None);
  };
  handler->DenyMembership(gameId, requesterId, userId, clanId,
                          Succeeding(analyticsHandler, succeeded, std::move(onSuccess)),
                          Failing(analyticsHandler, failed, std::move(onFailure)));
}

void ClansProvider::GetClanMembershipRequests(const std::string& gameId, const std::string& clanId,
                                              Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                              Callback<ClanError> onFailure) {
  handler->GetClanMembershipRequests(gameId, clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansProvider::GetPlayerMembershipRequests(const std::string& gameId, const std::string& playerId,
                                                Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                                Callback<ClanError> onFailure) {
  handler->GetPlayerMembershipRequests(gameId, playerId, std::move(onSuccess), std::move(onFailure));
}

void ClansProvider::GetClanRecommendation(const std::string& gameId,
                                          Entities::IReadOnlyClanRecommendationFilter& filter,
                                          Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                          Callback<ClanError> onFailure) {
  handler->GetClanRecommendation(gameId, filter, std::move(onSuccess), std::move(onFailure));
}

}  // namespace Corvana::Platform::Clans::Providers
