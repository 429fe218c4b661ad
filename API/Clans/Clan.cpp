/*
 * Makes clan values locally, without a request. Create and both Build overloads end in
 * WithIdentifier, which fixes how a fresh clan looks; the builder merely gathers the optional
 * parts first.
 */
#include "API/Clans/Clan.h"

#include <utility>

#include "engine/host/Host.h"

namespace Corvana::Platform::Clans {

Clan Clan::Create(std::optional<std::string> name, Clans::PrivacySettings privacySettings,
                  std::optional<Base::TextMap> metadata, std::optional<std::string> region,
                  std::optional<std::string> description) {
  return WithIdentifier(Engine::Host::Current().NewGuid(), std::move(name), privacySettings, std::move(metadata),
                        std::move(region), std::move(description));
}

Clan Clan::WithIdentifier(std::optional<std::string> identifier, std::optional<std::string> name,
                          Clans::PrivacySettings privacySettings, std::optional<Base::TextMap> metadata,
                          std::optional<std::string> region, std::optional<std::string> description,
                          std::int32_t maxMembers) {
  // Owner and roster are present but empty, not absent, which matters to operator==: an OwnerID of
  // "" differs from nullopt. MembershipCount is not named and so stays 0. The initializers must
  // keep the order of Clan's fields.
  return {.Id = std::move(identifier),
          .Name = std::move(name),
          .PrivacySettings = privacySettings,
          .OwnerID = "",
          .OwnerName = "",
          .Roster = std::vector<ClanMember>(),
          .Metadata = std::move(metadata),
          .Region = std::move(region),
          .Description = std::move(description),
          .MaxMembers = maxMembers};
}

ClanBuilder& ClanBuilder::WithRegion(std::optional<std::string> value) {
  region = std::move(value);
  return *this;
}

ClanBuilder& ClanBuilder::WithDescription(std::optional<std::string> value) {
  description = std::move(value);
  return *this;
}

// Replaces the whole map instead of merging, and nullopt removes one given earlier.
ClanBuilder& ClanBuilder::WithMetadata(std::optional<Base::TextMap> value) {
  metadata = std::move(value);
  return *this;
}

ClanBuilder& ClanBuilder::WithPrivacySettings(PrivacySettings value) {
  privacySettings = value;
  return *this;
}

Clan ClanBuilder::Build() const { return Build(Engine::Host::Current().NewGuid()); }

// Copies the builder's fields, so one builder can be changed and built again. No member limit is
// passed, which leaves MaxMembers at 0.
Clan ClanBuilder::Build(std::string identifier) const {
  return Clan::WithIdentifier(std::move(identifier), name, privacySettings, metadata, region, description);
}

}  // namespace Corvana::Platform::Clans
