#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "API/Clans/Clan.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Clans::Entities {

/// A clan as a search or a recommendation lists it.
struct ClanSummary {
  std::optional<std::string> ClanID{};
  std::optional<std::string> ClanName{};
  std::int32_t MembershipCount = 0;
  std::optional<std::string> Region{};
  std::optional<std::string> Description{};
  Clans::PrivacySettings PrivacySettings = Clans::PrivacySettings::Public;
  std::optional<Base::TextMap> Metadata{};
  /// The member limit of the game's clan configuration.
  std::int32_t MaxMembers = 0;

  bool operator==(const ClanSummary&) const = default;
};

/// A summary as a player sees it, without the configuration's member limit.
class IReadOnlyClanSummary {
 public:
  IReadOnlyClanSummary(const ClanSummary& summary) : summary(summary) {}

  [[nodiscard]] const std::optional<std::string>& ClanID() const { return summary.ClanID; }
  [[nodiscard]] const std::optional<std::string>& ClanName() const { return summary.ClanName; }
  [[nodiscard]] std::int32_t MembershipCount() const { return summary.MembershipCount; }
  [[nodiscard]] const std::optional<std::string>& Region() const { return summary.Region; }
  [[nodiscard]] const std::optional<std::string>& Description() const { return summary.Description; }
  [[nodiscard]] Clans::PrivacySettings PrivacySettings() const { return summary.PrivacySettings; }
  [[nodiscard]] const std::optional<Base::TextMap>& Metadata() const { return summary.Metadata; }

 private:
  const ClanSummary& summary;
};

/// A clan that a player belongs to.
struct ClanMembership {
  std::optional<std::string> ClanID{};
  std::optional<std::string> ClanName{};
  std::int32_t ClanMemberCount = 0;
  std::optional<Base::TextMap> ClanMetadata{};
  /// The level's name.
  std::optional<std::string> MembershipLevel{};

  bool operator==(const ClanMembership&) const = default;
};

using IReadOnlyClanMembership = const ClanMembership;

/// A player's application to a clan.
struct ClanMembershipRequest {
  std::optional<std::string> ClanID{};
  std::optional<std::string> Message{};
  std::optional<std::string> MemberID{};
  std::optional<std::string> MemberName{};

  bool operator==(const ClanMembershipRequest&) const = default;
};

using IReadOnlyClanMembershipRequest = const ClanMembershipRequest;

/// What a recommendation should match. An empty region or description matches any.
struct ClanRecommendationFilter {
  std::optional<std::string> Region{};
  std::optional<std::string> Description{};
  /// 20 when it is 0 or less.
  std::int32_t MaxResults = 0;
};

/// A clan as a player's record names it.
struct PlayerClanInfo {
  std::optional<std::string> Name{};
  std::optional<std::string> PublicID{};

  bool operator==(const PlayerClanInfo&) const = default;
};

using IReadOnlyPlayerClanInfo = const PlayerClanInfo;

}  // namespace Corvana::Platform::Clans::Entities
