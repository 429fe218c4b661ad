#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Clans {

/// Who may join: anybody at once, or whoever the clan approves.
enum class PrivacySettings : std::int32_t { Public = 0, Private = 1 };

constexpr auto NamesOf(PrivacySettings) {
  return Base::EnumNames<PrivacySettings>({{PrivacySettings::Public, "Public"}, {PrivacySettings::Private, "Private"}});
}

enum class JoinClanResult : std::int32_t { Approved = 0, PendingApproval = 1 };

constexpr auto NamesOf(JoinClanResult) {
  return Base::EnumNames<JoinClanResult>(
      {{JoinClanResult::Approved, "Approved"}, {JoinClanResult::PendingApproval, "PendingApproval"}});
}

enum class OrderSettings : std::int32_t { SlotsAvailable = 0 };

constexpr auto NamesOf(OrderSettings) {
  return Base::EnumNames<OrderSettings>({{OrderSettings::SlotsAvailable, "SlotsAvailable"}});
}

/// One member of a clan's roster.
struct ClanMember {
  /// The number that the game's clan configuration gives the level; 0 for a level that it does not list.
  std::int32_t MembershipLevel = 0;
  /// The level's name, as the service has it.
  std::optional<std::string> MembershipLevelTitle{};
  std::optional<std::string> MemberID{};
  std::optional<std::string> MemberName{};
  /// Absent when the service names no approver.
  std::optional<std::string> ApproverID{};
  std::optional<std::string> ApproverName{};

  /// Nothing fills it.
  [[deprecated("MembershipLevelString is deprecated, please use MembershipLevelTitle instead.")]] [[nodiscard]]
  static std::optional<std::string> MembershipLevelString() {
    return std::nullopt;
  }

  bool operator==(const ClanMember&) const = default;
};

/// A clan. The app sets the name, the privacy, the metadata, the region and the description; the service fills the
/// rest.
struct Clan {
  std::optional<std::string> Id{};
  std::optional<std::string> Name{};
  Clans::PrivacySettings PrivacySettings = Clans::PrivacySettings::Public;
  std::int32_t MembershipCount = 0;
  std::optional<std::string> OwnerID{};
  std::optional<std::string> OwnerName{};
  /// Of a clan read from the service, the owner comes first.
  std::optional<std::vector<ClanMember>> Roster{};
  std::optional<Base::TextMap> Metadata{};
  std::optional<std::string> Region{};
  std::optional<std::string> Description{};
  /// The member limit of the game's clan configuration.
  std::int32_t MaxMembers = 0;

  /// A clan under a new random id, with no owner yet and no members.
  [[nodiscard]] static Clan Create(std::optional<std::string> name, Clans::PrivacySettings privacySettings,
                                   std::optional<Base::TextMap> metadata, std::optional<std::string> region,
                                   std::optional<std::string> description);
  /// The same, under the id given.
  [[nodiscard]] static Clan WithIdentifier(std::optional<std::string> identifier, std::optional<std::string> name,
                                           Clans::PrivacySettings privacySettings,
                                           std::optional<Base::TextMap> metadata, std::optional<std::string> region,
                                           std::optional<std::string> description, std::int32_t maxMembers = 0);

  bool operator==(const Clan&) const = default;
};

/// Builds a clan for CreateClan. Nothing is checked: what is not given stays absent.
class ClanBuilder {
 public:
  explicit ClanBuilder(std::optional<std::string> name) : name(std::move(name)) {}

  ClanBuilder& WithRegion(std::optional<std::string> value);
  ClanBuilder& WithDescription(std::optional<std::string> value);
  ClanBuilder& WithMetadata(std::optional<Base::TextMap> value);
  ClanBuilder& WithPrivacySettings(PrivacySettings value);

  /// Under a new random id each time.
  [[nodiscard]] Clan Build() const;
  [[nodiscard]] Clan Build(std::string identifier) const;

 private:
  std::optional<std::string> region;
  std::optional<std::string> description;
  std::optional<Base::TextMap> metadata;
  std::optional<std::string> name;
  PrivacySettings privacySettings = PrivacySettings::Public;
};

/// A search. Only the name goes to the service.
struct ClanQuery {
  /// The search term.
  std::optional<std::string> Name{};
  std::int32_t Limit = 0;
  OrderSettings OrderBy = OrderSettings::SlotsAvailable;
};

}  // namespace Corvana::Platform::Clans
