/*
 * Runs the start of the clans service and forwards the clan operations to the provider. Initialize
 * builds the cache, the handlers and the provider, then waits for the account to be authenticated;
 * only then does EnableCalls synchronize the player and tell the listener of the options how it
 * went. Each operation checks the thread, adds the tenant and, where the local player acts, the
 * account id, and hands its callbacks on. The provider does not exist before Initialize, so that
 * call has to come first.
 */
#include "Runtime/Services/Clans/ClansCenter.h"

#include "Runtime/Core/Account/SignInWatch.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Clans {

// A request that is ignored as a repeat does not notify its own options; it is only logged. After
// a failed start both flags are false, so a further call passes the check and replaces the cache,
// the provider and the subscription.
void ClansCenter::Initialize(const ClansOptions& clansOptions, std::shared_ptr<IAnalytics> analytics,
                             std::shared_ptr<IPlatformIdentification> /*identification*/,
                             std::shared_ptr<IPlatformNetworking> networking,
                             std::shared_ptr<IPlatformAccountManagerInternal> accountManager) {
  // Main thread only, as every call of the centre is, so the check and the flag it guards need no lock.
  if (isInitialized || initializing) {
    return logger->LogError("Ignoring request to initialize Clans because it was already requested before");
  }
  // Set before the wait for authentication, so that a second call during the wait is turned away
  // too.
  initializing = true;
  clansCache = std::make_shared<Services::Clans::Cache::ClansCache>();
  // The provider gets the same cache object that the center keeps, not a copy, so a player stored
  // through one is seen through the other.
  clansProvider = std::make_shared<Providers::ClansProvider>(
      std::make_shared<Handlers::ClansHandler>(std::move(networking)), clansCache, logger,
      std::make_shared<Analytics::AnalyticsHandler>(std::move(analytics), threading));

  // The center goes in as a weak pointer, so waiting for a sign-in that may never come does not
  // keep it alive. The options are captured by copy, since the caller's reference may be gone by
  // then. The center must be owned by a shared_ptr, or weak_from_this gives an empty pointer.
  authenticated = OnceAuthenticated(*accountManager, Weakly(weak_from_this(), [clansOptions](ClansCenter& center) {
    center.EnableCalls(clansOptions);
  }));
}

void ClansCenter::EnableCalls(const ClansOptions& clansOptions) {
  // Holds the center strongly, unlike the wait for authentication: once the synchronization runs,
  // the center lives until its outcome can be recorded.
  const auto succeed = [self = shared_from_this(), clansOptions](Entities::IReadOnlyClansPlayer&) {
    // Both flags are settled before the listener is notified, so a listener that asks
    // IsInitialized in its callback already gets true.
    self->isInitialized = true;
    self->initializing = false;
    self->logger->LogInfo("Clans service was successfully initialized");
    Notify(clansOptions.Initialized, self.get(), std::nullopt);
  };
  // Leaves isInitialized false and clears initializing before it notifies, so the listener may
  // call Initialize again from its callback. It receives a null center together with the error,
  // where success gives the center and no error.
  const auto fail = [self = shared_from_this(), clansOptions](const ClanError& error) {
    self->initializing = false;
    self->logger->LogError(
        "Failed to initialize the Clans service because the clans service could not create/retrieve player: {0}",
        error.ToString());
    Notify(clansOptions.Initialized, nullptr, error);
  };
  // The ids are read now, after authentication, and not when Initialize was called.
  clansProvider->Initialize(TenantId(), AccountId(), succeed, fail);
}

void ClansCenter::CreateClan(const Clan& clan, Callback<Clan> onSuccess, Callback<ClanError> onFailure) {
  // Comes before the ids and the provider are touched, as these are used without a lock.
  Engine::RequireMainThread();
  clansProvider->CreateClan(TenantId(), AccountId(), clan, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::UpdateClan(const Clan& clan, Callback<> onSuccess, Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->UpdateClan(TenantId(), AccountId(), clan, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::GetClanById(const std::string& clanId, Callback<Clan> onSuccess, Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // Takes no account id, as the lookup is not made on behalf of the local player.
  clansProvider->GetClanById(TenantId(), clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::SearchClans(const ClanQuery& query, Callback<std::vector<Entities::ClanSummary>> onSuccess,
                              Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->SearchClans(TenantId(), query, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::JoinClan(const std::string& clanId, const std::optional<std::string>& membershipLevel,
                           const std::optional<std::string>& message, Callback<JoinClanResult> onSuccess,
                           Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // The level and the message are passed on as they are, so one that was left out stays left out.
  clansProvider->JoinClan(TenantId(), AccountId(), clanId, membershipLevel, message, std::move(onSuccess),
                          std::move(onFailure));
}

void ClansCenter::LeaveClan(const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->LeaveClan(TenantId(), AccountId(), clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::PromoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // The account id is the one who asks, and userId is the member to be changed.
  clansProvider->PromoteMember(TenantId(), AccountId(), clanId, userId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::DemoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                               Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->DemoteMember(TenantId(), AccountId(), clanId, userId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::RemoveMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                               Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->RemoveMember(TenantId(), AccountId(), clanId, userId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::ApproveMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                    Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // The provider wants the user before the clan here, the reverse of this method's own order and
  // of PromoteMember. Both are strings, so the compiler would not notice a mix-up.
  clansProvider->ApproveMembership(TenantId(), AccountId(), userId, clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::DenyMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                 Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // User before clan, as for ApproveMembership.
  clansProvider->DenyMembership(TenantId(), AccountId(), userId, clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::TransferOwnership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                    Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // Also user before clan: for clan "c1" and user "u2" the provider receives "u2", then "c1".
  clansProvider->TransferOwnership(TenantId(), AccountId(), userId, clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::GetClanMembershipRequests(const std::string& clanId,
                                            Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                            Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->GetClanMembershipRequests(TenantId(), clanId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::GetPlayerMemberships(const std::string& userId,
                                       Callback<std::vector<Entities::ClanMembership>> onSuccess,
                                       Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  // Asks about the given user, who need not be the local player.
  clansProvider->RetrievePlayerMemberships(TenantId(), userId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::GetPlayerMembershipRequests(const std::string& userId,
                                              Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                              Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->GetPlayerMembershipRequests(TenantId(), userId, std::move(onSuccess), std::move(onFailure));
}

void ClansCenter::GetClanRecommendation(const Entities::ClanRecommendationFilter& filter,
                                        Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                        Callback<ClanError> onFailure) {
  Engine::RequireMainThread();
  clansProvider->GetClanRecommendation(TenantId(), filter, std::move(onSuccess), std::move(onFailure));
}

}  // namespace Corvana::Platform::Clans
