/*
 * Declares the center that stands between callers and the clans provider, and holds the state of
 * the service's start. The collaborators given to the constructor stay for life, while the cache
 * and the provider appear with Initialize. Two flags follow the start, and a subscription links it
 * to the sign-in. Results of the operations come back through the callbacks, not as return values.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Services/Clans/IClansInternal.h"
#include "Runtime/Services/Clans/Providers/ClansProvider.h"
#include "base/Event.h"

namespace Corvana::Platform::Clans {

/// Puts the tenant and the local player, as they are at each call, into every operation. Nothing is checked here: the
/// operations work in every state once Initialize has made the provider.
class ClansCenter final : public IClansInternal, public std::enable_shared_from_this<ClansCenter> {
 public:
  // Only stores its collaborators. Create the center through a shared_ptr, because the start calls
  // weak_from_this and shared_from_this, and the latter throws when no shared_ptr owns the object.
  ClansCenter(std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformIdentification> identification,
              std::shared_ptr<IPlatformLogger> logger)
      : threading(std::move(threading)), identification(std::move(identification)), logger(std::move(logger)) {}

  /// The identification given here is not used: the center keeps its own.
  void Initialize(const ClansOptions& clansOptions, std::shared_ptr<IAnalytics> analytics,
                  std::shared_ptr<IPlatformIdentification> identification,
                  std::shared_ptr<IPlatformNetworking> networking,
                  std::shared_ptr<IPlatformAccountManagerInternal> accountManager) override;
  /// Once the player is synchronized.
  [[nodiscard]] bool IsInitialized() const override { return isInitialized; }

  // The local player is the one who creates the clan, so callers do not pass an account id.
  void CreateClan(const Clan& clan, Callback<Clan> onSuccess, Callback<ClanError> onFailure) override;
  void UpdateClan(const Clan& clan, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  void GetClanById(const std::string& clanId, Callback<Clan> onSuccess, Callback<ClanError> onFailure) override;
  void SearchClans(const ClanQuery& query, Callback<std::vector<Entities::ClanSummary>> onSuccess,
                   Callback<ClanError> onFailure) override;
  void JoinClan(const std::string& clanId, const std::optional<std::string>& membershipLevel,
                const std::optional<std::string>& message, Callback<JoinClanResult> onSuccess,
                Callback<ClanError> onFailure) override;
  void LeaveClan(const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) override;
  // In this and the other member operations userId names the member acted on, while the requester
  // is filled in as the local player.
  void PromoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                     Callback<ClanError> onFailure) override;
  void DemoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                    Callback<ClanError> onFailure) override;
  void RemoveMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                    Callback<ClanError> onFailure) override;
  void ApproveMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                         Callback<ClanError> onFailure) override;
  void DenyMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                      Callback<ClanError> onFailure) override;
  void TransferOwnership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                         Callback<ClanError> onFailure) override;
  void GetClanMembershipRequests(const std::string& clanId,
                                 Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                 Callback<ClanError> onFailure) override;
  // The player is named by the caller and not filled in, so this also serves for other players.
  void GetPlayerMemberships(const std::string& userId, Callback<std::vector<Entities::ClanMembership>> onSuccess,
                            Callback<ClanError> onFailure) override;
  void GetPlayerMembershipRequests(const std::string& userId,
                                   Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                   Callback<ClanError> onFailure) override;
  void GetClanRecommendation(const Entities::ClanRecommendationFilter& filter,
                             Callback<std::vector<Entities::ClanSummary>> onSuccess,
                             Callback<ClanError> onFailure) override;

 private:
  /// Synchronizes the player, once the account is authenticated.
  void EnableCalls(const ClansOptions& clansOptions);

  // Asked afresh each time and returned by value, so an operation after a change of tenant or
  // account uses the new id without another Initialize.
  [[nodiscard]] std::string TenantId() const { return identification->TenantId(); }
  [[nodiscard]] std::string AccountId() const { return identification->Player().AccountId; }

  std::shared_ptr<Services::Clans::Cache::IClansCache> clansCache;
  // Null until Initialize, and replaced when Initialize runs again after a failed start; hence not
  // const like the collaborators below.
  std::shared_ptr<Providers::IClansProvider> clansProvider;
  const std::shared_ptr<IPlatformThreading> threading;
  // Must not be null, as both id helpers dereference it.
  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IPlatformLogger> logger;
  // Becomes true when the synchronization succeeds and is never set back.
  bool isInitialized = false;
  // True from the accepted Initialize until the synchronization reports success or failure,
  // including the whole wait for the sign-in. Both flags false means not started, or failed and
  // free to be tried again.
  bool initializing = false;
  /// Only the first authentication starts the synchronization.
  Base::Subscription authenticated;
};

}  // namespace Corvana::Platform::Clans
