/*
 * Declares the clan operations as an interface and the handler that carries them out over the
 * network. The calls return nothing; results and errors come through the two callbacks, with the
 * success type telling what an operation reports. Initialize comes first in practice, because the
 * configuration it fetches supplies the member limit and level numbers for clans returned by later
 * calls. The handler must be owned by a shared_ptr, since several operations capture one to itself
 * for the time until the answer arrives.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Clans/Clan.h"
#include "API/Clans/ClanError.h"
#include "API/Core/Callback.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Services/Clans/API/Models.h"
#include "Runtime/Services/Clans/Entities/ClansPlayer.h"
#include "Runtime/Services/Clans/Handlers/HandlerUtils.h"
#include "Runtime/Services/Clans/Handlers/RouteProviders.h"

namespace Corvana::Platform::Clans::Handlers {

using Text = std::optional<std::string>;

/// The clans operations as requests. Each answers exactly once, through one of its callbacks when that is given; only
/// Initialize reports its two answers apart. An empty clan id is refused with Forbidden, without a request.
class IClansHandler {
 public:
  // Lets the handler be destroyed through a pointer to the interface.
  virtual ~IClansHandler() = default;

  /// Fetches the game's clan configuration and, after registering the player, the player's record. The two answers
  /// are reported apart: a failed configuration only fails, and a player is the success.
  virtual void Initialize(const std::string& gameId, const std::string& playerId,
                          Callback<API::Models::Player> onSuccess, Callback<ClanError> onFailure) = 0;
  // Reads the player's record only; neither the registration nor the configuration request of
  // Initialize is repeated.
  virtual void RetrievePlayer(const std::string& gameId, const std::string& playerId,
                              Callback<API::Models::Player> onSuccess, Callback<ClanError> onFailure) = 0;
  // Reports the clan as it was passed in, with a newly generated id, the player as owner and the
  // game's member limit. An id already set in the clan is not used, and roster and member count
  // are not filled in.
  virtual void CreateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                          Callback<Clan> onSuccess, Callback<ClanError> onFailure) = 0;
  // Needs an id in the clan. Name, metadata, privacy, region and description are all sent from the
  // clan passed in, so start from a complete clan and not from the changed fields alone.
  virtual void UpdateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                          Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  // Reports the clan with its roster, the owner first. The owner may appear a second time if the
  // service's roster lists them, so the roster's length need not equal the member count.
  virtual void GetClanById(const std::string& gameId, const std::string& clanId, Callback<Clan> onSuccess,
                           Callback<ClanError> onFailure) = 0;
  // The name in the query is optional. Summaries found this way have an empty region and
  // description; those from GetClanRecommendation carry them.
  virtual void SearchClans(const std::string& gameId, const ClanQuery& query,
                           Callback<std::vector<Entities::ClanSummary>> onSuccess, Callback<ClanError> onFailure) = 0;
  /// Answers whether the membership was approved at once.
  virtual void JoinClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                        const Text& membershipLevel, const Text& message, Callback<bool> onSuccess,
                        Callback<ClanError> onFailure) = 0;
  /// Answers whether the player owned the clan, which then went to another member.
  virtual void LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                         Callback<bool> onSuccess, Callback<ClanError> onFailure) = 0;
  // The member to remove is userId; playerId is the one who acts.
  virtual void RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                            const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  // As in RemoveMember, playerId acts and the last id names the member affected. The new level is
  // not reported; fetch the clan again to see it.
  virtual void PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                             const std::string& promotedPlayerId, Callback<> onSuccess,
                             Callback<ClanError> onFailure) = 0;
  // The counterpart of PromoteMember, with the same order of ids.
  virtual void DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                            const std::string& demotedPlayerId, Callback<> onSuccess,
                            Callback<ClanError> onFailure) = 0;
  // Here the second id is userId, not the acting player as in the neighbouring operations, and no
  // acting player is passed at all.
  virtual void TransferOwnership(const std::string& gameId, const std::string& userId, const std::string& clanId,
                                 Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  // Mind the order: requesterId is the one who decides, userId the one whose membership is
  // decided. All four ids are strings, so a mix-up compiles.
  virtual void ApproveMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                                 const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  // Takes its ids in the same order as ApproveMembership.
  virtual void DenyMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                              const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  // The clan's view of its pending applications. An empty list is a success.
  virtual void GetClanMembershipRequests(const std::string& gameId, const std::string& clanId,
                                         Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                         Callback<ClanError> onFailure) = 0;
  // The player's view: memberships that are neither approved, denied nor banned, over all clans in
  // the record. No clan id is involved.
  virtual void GetPlayerMembershipRequests(const std::string& gameId, const std::string& playerId,
                                           Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                           Callback<ClanError> onFailure) = 0;
  // An empty region or description in the filter counts as not given, and a MaxResults of zero or
  // less asks for a default number of clans. The configured member limit is part of the request,
  // so call this after the configuration has arrived.
  virtual void GetClanRecommendation(const std::string& gameId, Entities::IReadOnlyClanRecommendationFilter& filter,
                                     Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                     Callback<ClanError> onFailure) = 0;
};

/// Keeps the game's clan configuration, which the default one (no limit, no levels) stands for until a start fetches
/// it. Pending requests keep the handler alive.
class ClansHandler final : public IClansHandler, public std::enable_shared_from_this<ClansHandler> {
 public:
  // Sends nothing by itself; the first request goes out with the first operation. The client is
  // shared with the handler for its whole life.
  explicit ClansHandler(std::shared_ptr<IPlatformNetworking> networkClient);

  void Initialize(const std::string& gameId, const std::string& playerId, Callback<API::Models::Player> onSuccess,
                  Callback<ClanError> onFailure) override;
  void RetrievePlayer(const std::string& gameId, const std::string& playerId, Callback<API::Models::Player> onSuccess,
                      Callback<ClanError> onFailure) override;
  void CreateClan(const std::string& gameId, const std::string& playerId, const Clan& clan, Callback<Clan> onSuccess,
                  Callback<ClanError> onFailure) override;
  void UpdateClan(const std::string& gameId, const std::string& playerId, const Clan& clan, Callback<> onSuccess,
                  Callback<ClanError> onFailure) override;
  void GetClanById(const std::string& gameId, const std::string& clanId, Callback<Clan> onSuccess,
                   Callback<ClanError> onFailure) override;
  void SearchClans(const std::string& gameId, const ClanQuery& query,
                   Callback<std::vector<Entities::ClanSummary>> onSuccess, Callback<ClanError> onFailure) override;
  void JoinClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                const Text& membershipLevel, const Text& message, Callback<bool> onSuccess,
                Callback<ClanError> onFailure) override;
  void LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                 Callback<bool> onSuccess, Callback<ClanError> onFailure) override;
  void RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                    const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                     const std::string& promotedPlayerId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                    const std::string& demotedPlayerId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void TransferOwnership(const std::string& gameId, const std::string& userId, const std::string& clanId,
                         Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void ApproveMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                         const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void DenyMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                      const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void GetClanMembershipRequests(const std::string& gameId, const std::string& clanId,
                                 Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                 Callback<ClanError> onFailure) override;
  void GetPlayerMembershipRequests(const std::string& gameId, const std::string& playerId,
                                   Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                   Callback<ClanError> onFailure) override;
  void GetClanRecommendation(const std::string& gameId, Entities::IReadOnlyClanRecommendationFilter& filter,
                             Callback<std::vector<Entities::ClanSummary>> onSuccess,
                             Callback<ClanError> onFailure) override;

 private:
  // The one read of the player's record behind Initialize, RetrievePlayer and LeaveClan. The test
  // is a parameter because Initialize asks for Strict and the other two for Plain.
  void FetchPlayer(const std::string& gameId, const std::string& playerId, HandlerUtils::SuccessTest test,
                   Callback<API::Models::Player> onSuccess, Callback<ClanError> onFailure);
  /// Removes the player's own membership, or leaves the clan that the player owns.
  void Leave(const std::string& gameId, const std::string& playerId, const std::string& clanId, bool ownsClan,
             Callback<bool> onSuccess, Callback<ClanError> onFailure);

  // Const, as are the route providers, so the client cannot be exchanged once the handler exists.
  const std::shared_ptr<IPlatformNetworking> networkClient;
  // Builds the routes for all operations but the recommendations.
  const ClansRouteProvider routes;
  // Separate because recommendations are served from a host of their own.
  const RecommendationsRouteProvider recommendationsRouter;
  // Written in one place, when the configuration answer of Initialize arrives, and replaced as a
  // whole. Operations read it at the time of their answer, so a clan built earlier keeps the limit
  // and levels known at that time.
  Entities::GameClanConfig gameClanConfig;
};

}  // namespace Corvana::Platform::Clans::Handlers
