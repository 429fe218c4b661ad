#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "API/Clans/Clan.h"
#include "API/Clans/ClanError.h"
#include "API/Clans/Entities.h"
#include "API/Core/Callback.h"
#include "API/Core/IPlatformService.h"

namespace Corvana::Platform::Clans {

class IClansCenter;

struct ClansOptions {
  /// Called once, with the center or, when the start failed, with the error.
  std::function<void(IClansCenter*, const std::optional<ClanError>&)> Initialized{};
};

/// The player's clans, as the local player acts on them. Main thread only. Every operation answers exactly once, and
/// none waits for the start: they work as soon as the SDK is built.
class IClansCenter : public IPlatformService {
 public:
  /// The service answers with a clan under a new id, owned by the player.
  virtual void CreateClan(const Clan& clan, Callback<Clan> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void UpdateClan(const Clan& clan, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void GetClanById(const std::string& clanId, Callback<Clan> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void SearchClans(const ClanQuery& query, Callback<std::vector<Entities::ClanSummary>> onSuccess,
                           Callback<ClanError> onFailure) = 0;
  virtual void JoinClan(const std::string& clanId, const std::optional<std::string>& membershipLevel,
                        const std::optional<std::string>& message, Callback<JoinClanResult> onSuccess,
                        Callback<ClanError> onFailure) = 0;
  /// An owner's clan goes to another member.
  virtual void LeaveClan(const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) = 0;
  virtual void PromoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                             Callback<ClanError> onFailure) = 0;
  virtual void DemoteMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                            Callback<ClanError> onFailure) = 0;
  virtual void RemoveMember(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                            Callback<ClanError> onFailure) = 0;
  virtual void ApproveMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                 Callback<ClanError> onFailure) = 0;
  virtual void DenyMembership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                              Callback<ClanError> onFailure) = 0;
  virtual void TransferOwnership(const std::string& clanId, const std::string& userId, Callback<> onSuccess,
                                 Callback<ClanError> onFailure) = 0;
  /// The applications that wait for the clan's answer.
  virtual void GetClanMembershipRequests(const std::string& clanId,
                                         Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                         Callback<ClanError> onFailure) = 0;
  /// The clans that any player belongs to.
  virtual void GetPlayerMemberships(const std::string& userId,
                                    Callback<std::vector<Entities::ClanMembership>> onSuccess,
                                    Callback<ClanError> onFailure) = 0;
  /// The applications of any player that wait for an answer.
  virtual void GetPlayerMembershipRequests(const std::string& userId,
                                           Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                           Callback<ClanError> onFailure) = 0;
  virtual void GetClanRecommendation(const Entities::ClanRecommendationFilter& filter,
                                     Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                     Callback<ClanError> onFailure) = 0;
};

}  // namespace Corvana::Platform::Clans
