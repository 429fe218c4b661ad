#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Clans/Analytics/AnalyticsHandler.h"
#include "Runtime/Services/Clans/Cache/ClansCache.h"
#include "Runtime/Services/Clans/Handlers/ClansHandler.h"

namespace Corvana::Platform::Clans::Providers {

using Analytics::IAnalyticsHandler;
using Entities::IReadOnlyClansPlayer;
using Handlers::IClansHandler;
using Services::Clans::Cache::IClansCache;
using Text = std::optional<std::string>;

/// The clans operations as the player lives them. An operation that changes something sends its outcome's event before
/// it answers; the reads send none. The game id is the tenant's, and the player is the local one.
class IClansProvider {
 public:
  virtual ~IClansProvider() = default;

  /// Answers once: from the cache when a start has filled it, else with the first outcome of a synchronization.
  virtual void Initialize(const std::string& gameId, const std::string& playerId,
                          Callback<IReadOnlyClansPlayer> onSuccess, Callback<ClanError> onFailure) = 0;
  /// The clans that the player is an approved member of, and neither banned from nor denied by.
  virtual void RetrievePlayerMemberships(const std::string& gameId, const std::string& playerId,
                                         Callback<std::vector<Entities::ClanMembership>> onSuccess,
                                         Callback<ClanError> onFailure) = 0;
  virtual void CreateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                          Callback<Clan> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void UpdateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                          Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void GetClanById(const std::string& gameId, const std::string& clanId, Callback<Clan> onSuccess,
                           Callback<ClanError> onFailure) = 0;
  virtual void SearchClans(const std::string& gameId, const ClanQuery& query,
                           Callback<std::vector<Entities::ClanSummary>> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void JoinClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                        const Text& membershipLevel, const Text& message, Callback<JoinClanResult> onSuccess,
                        Callback<ClanError> onFailure) = 0;
  virtual void LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                         Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                            const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                            const std::string& demotedPlayerId, Callback<> onSuccess,
                            Callback<ClanError> onFailure) = 0;
  virtual void PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                             const std::string& promotedPlayerId, Callback<> onSuccess,
                             Callback<ClanError> onFailure) = 0;
  virtual void TransferOwnership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                                 const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void ApproveMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                                 const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void DenyMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                              const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void GetClanMembershipRequests(const std::string& gameId, const std::string& clanId,
                                         Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                         Callback<ClanError> onFailure) = 0;
  virtual void GetPlayerMembershipRequests(const std::string& gameId, const std::string& playerId,
                                           Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                           Callback<ClanError> onFailure) = 0;
  virtual void GetClanRecommendation(const std::string& gameId, Entities::IReadOnlyClanRecommendationFilter& filter,
                                     Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                     Callback<ClanError> onFailure) = 0;
};

class ClansProvider final : public IClansProvider {
 public:
  ClansProvider(std::shared_ptr<IClansHandler> handler, std::shared_ptr<IClansCache> cache,
                std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IAnalyticsHandler> analyticsHandler)
      : cache(std::move(cache)),
        handler(std::move(handler)),
        analyticsHandler(std::move(analyticsHandler)),
        logger(std::move(logger)) {}

  void Initialize(const std::string& gameId, const std::string& playerId, Callback<IReadOnlyClansPlayer> onSuccess,
                  Callback<ClanError> onFailure) override;
  void RetrievePlayerMemberships(const std::string& gameId, const std::string& playerId,
                                 Callback<std::vector<Entities::ClanMembership>> onSuccess,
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
                const Text& membershipLevel, const Text& message, Callback<JoinClanResult> onSuccess,
                Callback<ClanError> onFailure) override;
  void LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                 Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                    const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                    const std::string& demotedPlayerId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                     const std::string& promotedPlayerId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void TransferOwnership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                         const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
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
  const std::shared_ptr<IClansCache> cache;
  const std::shared_ptr<IClansHandler> handler;
  const std::shared_ptr<IAnalyticsHandler> analyticsHandler;
  /// The provider writes no log lines of its own.
  [[maybe_unused]] const std::shared_ptr<IPlatformLogger> logger;
};

}  // namespace Corvana::Platform::Clans::Providers
