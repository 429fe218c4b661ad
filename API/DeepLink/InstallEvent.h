/*
 * Holds one install event together with the table that maps its members to JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "API/Core/PlatformEnvironment.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform::Attribution {

/// An install that the deep-link back end attributed to a link.
struct InstallEvent {
  std::optional<std::string> Id{};
  std::optional<std::string> OriginatingDeepLinkShortId{};
  std::optional<std::string> AccountId{};
  std::optional<std::string> ProjectId{};
  // Starts as Sandbox, the enumerator with value 0, until it is set.
  PlatformEnvironment Environment{};
  /// In Unix seconds.
  std::int32_t Timestamp = 0;

  // A new member needs its own entry here to be mapped. The keys are spelled independently of the
  // member names, so renaming a member leaves the JSON as it is.
  static constexpr auto Fields =
      std::tuple{Base::Key{"Id", &InstallEvent::Id},
                 Base::Key{"originating_deeplink_short_id", &InstallEvent::OriginatingDeepLinkShortId},
                 Base::Key{"account_id", &InstallEvent::AccountId},
                 Base::Key{"platform_project_id", &InstallEvent::ProjectId},
                 Base::Key{"platform_environment", &InstallEvent::Environment},
                 Base::Key{"timestamp", &InstallEvent::Timestamp}};

  bool operator==(const InstallEvent&) const = default;
};

}  // namespace Corvana::Platform::Attribution
