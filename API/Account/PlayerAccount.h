#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// The device's facts, as they are sent when an account is created or authenticated.
struct PlayerAccountData {
  /// The device id.
  std::string Fiu{};
  std::string BundleId{};
  std::string Platform{};
  std::string BuildNumber{};
  std::string DeviceType{};
  std::string ClientVersion{};
  std::string Language{};
  std::string OsVersion{};
  std::string Region{};

  static constexpr auto Fields = std::tuple{Base::Key{"fiu", &PlayerAccountData::Fiu},
                                            Base::Key{"bundleId", &PlayerAccountData::BundleId},
                                            Base::Key{"platform", &PlayerAccountData::Platform},
                                            Base::Key{"buildNumber", &PlayerAccountData::BuildNumber},
                                            Base::Key{"deviceType", &PlayerAccountData::DeviceType},
                                            Base::Key{"clientVersion", &PlayerAccountData::ClientVersion},
                                            Base::Key{"language", &PlayerAccountData::Language},
                                            Base::Key{"osVersion", &PlayerAccountData::OsVersion},
                                            Base::Key{"region", &PlayerAccountData::Region}};
};

/// The player's account on the authentication service.
struct PlayerAccount {
  std::string TenantId{};
  std::string Id{};
  /// A secret: never log it, and never store it as it stands.
  std::string SecurityToken{};
  /// The start of year 1 when there is no ban.
  Base::DateTime BannedUntil{};
  std::optional<std::string> BanReason{};
  Base::DateTime LastLogin{};
  Base::DateTime CreatedAt{};
  Base::DateTime UpdatedAt{};
  PlayerAccountData AccountData{};

  static constexpr auto Fields = std::tuple{
      Base::Key{"tenantId", &PlayerAccount::TenantId},           Base::Key{"id", &PlayerAccount::Id},
      Base::Key{"securityToken", &PlayerAccount::SecurityToken}, Base::Key{"bannedUntil", &PlayerAccount::BannedUntil},
      Base::Key{"banReason", &PlayerAccount::BanReason},         Base::Key{"lastLogin", &PlayerAccount::LastLogin},
      Base::Key{"createdAt", &PlayerAccount::CreatedAt},         Base::Key{"updatedAt", &PlayerAccount::UpdatedAt},
      Base::Key{"accountData", &PlayerAccount::AccountData}};
};

using IPlayerAccountData = const PlayerAccountData;
using IPlayerAccount = const PlayerAccount;

}  // namespace Corvana::Platform
