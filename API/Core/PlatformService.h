/*
 * Enumerates the SDK's services and gives each the text under which it is reported. The enum and
 * the table in NamesOf are two lists that have to be kept in step. The functions of
 * CanonicalServiceName turn values into those texts, and name the subset that makes up the core.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"

namespace Corvana::Platform {

// The numbers are implicit and count from Adjust = 0 to Friends = 22, so an enumerator inserted in
// the middle shifts all that follow it.
enum class PlatformService {
  Adjust,
  Analytics,
  Audience,
  Clans,
  Configuration,
  Leaderboards,
  MetagameConnection,
  Notifications,
  Purchases,
  Singular,
  Store,
  Wallet,
  // The nine services from here to Telemetry are those that GetCoreServices returns. DeepLink and
  // Friends come after them without being core, so a comparison such as "at least AccountManager"
  // doesn't tell core from optional.
  AccountManager,
  CloudSave,
  DeviceInfo,
  Identification,
  Logging,
  Networking,
  PlayerProfile,
  PlayerConsent,
  Telemetry,
  DeepLink,
  Friends
};

// The parameter only selects the overload for this enum; its value is not read.
constexpr auto NamesOf(PlatformService) {
  using enum PlatformService;
  return Base::EnumNames<PlatformService>({{Adjust, "Adjust"},
                                           {Analytics, "Analytics"},
                                           {Audience, "Audience"},
                                           {Clans, "Clans"},
                                           {Configuration, "Configuration"},
                                           {Leaderboards, "Leaderboards"},
                                           {MetagameConnection, "MetagameConnection"},
                                           {Notifications, "Notifications"},
                                           {Purchases, "Purchases"},
                                           {Singular, "Singular"},
                                           {Store, "Store"},
                                           {Wallet, "Wallet"},
                                           {AccountManager, "AccountManager"},
                                           {CloudSave, "CloudSave"},
                                           {DeviceInfo, "DeviceInfo"},
                                           {Identification, "Identification"},
                                           {Logging, "Logging"},
                                           {Networking, "Networking"},
                                           {PlayerProfile, "PlayerProfile"},
                                           {PlayerConsent, "PlayerConsent"},
                                           {Telemetry, "Telemetry"},
                                           {DeepLink, "DeepLink"},
                                           {Friends, "Friends"}});
}

/// The names under which services are reported.
namespace CanonicalServiceName {

/// Throws std::out_of_range for a value without a name.
[[nodiscard]] std::string ToFriendlyString(PlatformService service);
// Keeps the order and the duplicates of its input. An empty span gives an empty list.
[[nodiscard]] std::vector<std::string> ConvertToStringList(std::span<const PlatformService> services);

/// The services that every build has.
[[nodiscard]] std::vector<PlatformService> GetCoreServices();

}  // namespace CanonicalServiceName

}  // namespace Corvana::Platform
