/*
 * Turns the outcome of the clan start, and of each change to a clan or its members, into an
 * analytics event. The interface pairs a success method with a failure method for each operation,
 * so callers need not know how or on which thread an event goes out. Behind it, one private Send
 * takes the optional reason and the placement, and the other takes only a stem, a suffix and
 * finished parameters. The handler holds nothing but its two collaborators, so no event depends on
 * an earlier one. ClansCenter::Initialize builds the handler and gives it to the clans provider.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "API/Analytics/IAnalytics.h"
#include "API/Clans/Clan.h"
#include "API/Threading/IPlatformThreading.h"

namespace Corvana::Platform::Clans::Analytics {

using Text = std::optional<std::string>;

/// One event for each outcome of a start or of a change. A text that is not given is sent as a key without a value.
/// A failure's reason is its parameter "error".
class IAnalyticsHandler {
 public:
  // Lets an owner that knows only the interface destroy the implementation through it.
  virtual ~IAnalyticsHandler() = default;

  // Reports the start of the service, not a change to a clan. Ids and names travel as two separate
  // lists, and nothing in the signature ties their lengths or their order together, so a caller
  // that wants them to match has to fill them in step. An empty list can be passed, but unlike a
  // Text a list cannot be marked as not given.
  virtual void PlayerSyncSucceeded(const Text& tenantId, const Text& playerId, const std::vector<std::string>& clanIds,
                                   const std::vector<std::string>& clanNames, const Text& placement) = 0;
  // In each failure method the reason stands directly before the placement, and both are Text.
  // Swapping them compiles and puts the placement under the reason, so check the order at every
  // call.
  virtual void PlayerSyncFailed(const Text& tenantId, const Text& playerId, const Text& reason,
                                const Text& placement) = 0;
  // The privacy setting is a plain enumeration value, so unlike the texts around it, it cannot be
  // left out. It also splits the texts into two groups: an argument moved across it no longer
  // compiles, while a swap within a group goes unnoticed.
  virtual void CreateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                                   PrivacySettings privacySetting, const Text& placement) = 0;
  // Takes no clan id, and the owner comes before the name here. CreateClanSucceeded has them the
  // other way round, as id, name, owner. Copying the arguments from one call to the other would
  // therefore mix up owner and name without a compile error.
  virtual void CreateClanFailed(const Text& tenantId, const Text& ownerId, const Text& clanName,
                                PrivacySettings privacySetting, const Text& reason, const Text& placement) = 0;
  // Has the same parameter list as CreateClanSucceeded, so only the method that is called tells an
  // update from a creation.
  virtual void UpdateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                                   PrivacySettings privacySetting, const Text& placement) = 0;
  // Unlike CreateClanFailed, this one takes the clan id and keeps the order name, owner of the
  // success method.
  virtual void UpdateClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                                PrivacySettings privacySetting, const Text& reason, const Text& placement) = 0;
  // The level and the message have the type of the optional arguments of ClansCenter::JoinClan,
  // since Text is std::optional<std::string>. A player who gives neither can thus be reported
  // without inventing a placeholder text.
  virtual void RequestMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& membershipLevel, const Text& message,
                                          const Text& placement) = 0;
  // Here the message and the reason are neighbours of the same type: the first belongs to the
  // request, the second says why it failed.
  virtual void RequestMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                       const Text& playerId, const Text& membershipLevel, const Text& message,
                                       const Text& reason, const Text& placement) = 0;
  // There is no requester, because a player leaves on their own account. When somebody else ends
  // the membership, RemoveMemberSucceeded carries both ids.
  virtual void LeaveClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                  const Text& placement) = 0;
  virtual void LeaveClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                               const Text& reason, const Text& placement) = 0;
  // The player is the member whose level changes and the requester is the one who asked for it, in
  // that order. The levels run against time: the current one comes first, then the previous one.
  virtual void PromoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                      const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                      const Text& previousLevel, const Text& placement) = 0;
  // Takes both levels even though the promotion failed, in the same order as on success, with the
  // reason after them.
  virtual void PromoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                   const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                                   const Text& reason, const Text& placement) = 0;
  // The parameters match those of PromoteMemberSucceeded one for one. The direction of the change
  // is told by the method alone, not worked out from the two levels.
  virtual void DemoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                     const Text& playerId, const Text& requesterId, const Text& currentLevel,
                                     const Text& previousLevel, const Text& placement) = 0;
  virtual void DemoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                  const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                                  const Text& reason, const Text& placement) = 0;
  // Carries no levels, in contrast to promotion and demotion.
  virtual void RemoveMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                     const Text& playerId, const Text& requesterId, const Text& placement) = 0;
  virtual void RemoveMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                  const Text& requesterId, const Text& reason, const Text& placement) = 0;
  // The player comes before the requester, as in the other member events, so a swap would report
  // the applicant as the one who approved.
  virtual void ApproveMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                          const Text& playerId, const Text& requesterId, const Text& placement) = 0;
  virtual void ApproveMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                       const Text& playerId, const Text& requesterId, const Text& reason,
                                       const Text& placement) = 0;
  virtual void DenyMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                       const Text& playerId, const Text& requesterId, const Text& placement) = 0;
  virtual void DenyMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                    const Text& playerId, const Text& requesterId, const Text& reason,
                                    const Text& placement) = 0;
  // Names two owners instead of a player and a requester. As with the levels of a promotion, the
  // current one precedes the previous one.
  virtual void TransferClanOwnershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                              const Text& currentOwnerId, const Text& previousOwnerId,
                                              const Text& placement) = 0;
  virtual void TransferClanOwnershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                           const Text& currentOwnerId, const Text& previousOwnerId, const Text& reason,
                                           const Text& placement) = 0;
};

/// Sends on the main thread: at once when called there. Without analytics it sends nothing.
class AnalyticsHandler final : public IAnalyticsHandler {
 public:
  // The fixed parts of the event names. They are public compile-time constants, so other code can
  // refer to them without a handler. Whoever evaluates the events sees these names, so changing a
  // part renames every event built from it.
  static constexpr std::string_view EventPrefix = "Clans:";
  static constexpr std::string_view EventSuccessSuffix = "Succeeded";
  static constexpr std::string_view EventFailureSuffix = "Failed";

  // Inside the parentheses the names mean the parameters, not the members they hide. Both pointers
  // are moved from there, so code added to the body would find the parameters empty and would have
  // to use this->analytics and this->threading.
  AnalyticsHandler(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPlatformThreading> threading)
      : analytics(std::move(analytics)), threading(std::move(threading)) {}

  // The arguments are references that are good for the length of the call only. An event that is
  // put off until the main thread runs it must therefore work from copies.
  void PlayerSyncSucceeded(const Text& tenantId, const Text& playerId, const std::vector<std::string>& clanIds,
                           const std::vector<std::string>& clanNames, const Text& placement) override;
  void PlayerSyncFailed(const Text& tenantId, const Text& playerId, const Text& reason, const Text& placement) override;
  void CreateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                           PrivacySettings privacySetting, const Text& placement) override;
  void CreateClanFailed(const Text& tenantId, const Text& ownerId, const Text& clanName, PrivacySettings privacySetting,
                        const Text& reason, const Text& placement) override;
  void UpdateClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                           PrivacySettings privacySetting, const Text& placement) override;
  void UpdateClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& ownerId,
                        PrivacySettings privacySetting, const Text& reason, const Text& placement) override;
  void RequestMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                  const Text& membershipLevel, const Text& message, const Text& placement) override;
  void RequestMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                               const Text& membershipLevel, const Text& message, const Text& reason,
                               const Text& placement) override;
  void LeaveClanSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                          const Text& placement) override;
  void LeaveClanFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                       const Text& reason, const Text& placement) override;
  void PromoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                              const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                              const Text& placement) override;
  void PromoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                           const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                           const Text& reason, const Text& placement) override;
  void DemoteMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                             const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                             const Text& placement) override;
  void DemoteMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                          const Text& requesterId, const Text& currentLevel, const Text& previousLevel,
                          const Text& reason, const Text& placement) override;
  void RemoveMemberSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                             const Text& requesterId, const Text& placement) override;
  void RemoveMemberFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                          const Text& requesterId, const Text& reason, const Text& placement) override;
  void ApproveMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                                  const Text& requesterId, const Text& placement) override;
  void ApproveMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                               const Text& requesterId, const Text& reason, const Text& placement) override;
  void DenyMembershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                               const Text& requesterId, const Text& placement) override;
  void DenyMembershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName, const Text& playerId,
                            const Text& requesterId, const Text& reason, const Text& placement) override;
  void TransferClanOwnershipSucceeded(const Text& tenantId, const Text& clanId, const Text& clanName,
                                      const Text& currentOwnerId, const Text& previousOwnerId,
                                      const Text& placement) override;
  void TransferClanOwnershipFailed(const Text& tenantId, const Text& clanId, const Text& clanName,
                                   const Text& currentOwnerId, const Text& previousOwnerId, const Text& reason,
                                   const Text& placement) override;

 private:
  /// Where a failure's "error" stands: before the placement, or after it.
  enum class ErrorAt { BeforePlacement, Last };

  /// A success without a reason, a failure with one.
  void Send(std::string_view stem, const std::optional<Text>& reason, EventParameters parameters, const Text& placement,
            ErrorAt errorAt = ErrorAt::BeforePlacement) const;
  // The number of arguments picks the overload: three reach this one, four or five the one above.
  // That one takes an optional around a Text, which is itself an optional. Passing std::nullopt
  // means success, while passing a Text that holds nothing gives a filled outer optional and so
  // still means failure, with an unknown reason. Flattening the two levels would turn such
  // failures into successes.
  void Send(std::string_view stem, std::string_view suffix, EventParameters parameters) const;

  // May be null, in which case events are dropped. Both members are const, so this cannot change
  // during the handler's life, and the handler cannot be assigned to.
  const std::shared_ptr<IAnalytics> analytics;
  // Needed to reach the main thread from another one. An event raised elsewhere can therefore go
  // out after one that was raised later on the main thread.
  const std::shared_ptr<IPlatformThreading> threading;
};

}  // namespace Corvana::Platform::Clans::Analytics
