#pragma once

#include "API/Clans/Clan.h"

namespace Corvana::Platform::Clans::ClansUtils {

/// The clan service's two flags for a clan's privacy.
struct DecodedPrivacySettings {
  bool AllowApplication = false;
  bool AutoJoin = false;
};

/// Public only when anybody may apply and is let in at once.
[[nodiscard]] constexpr PrivacySettings EncodeIntoPrivacySettings(bool allowApplication, bool autoJoin) {
  return allowApplication && autoJoin ? PrivacySettings::Public : PrivacySettings::Private;
}

/// A value outside the enumeration allows nothing.
[[nodiscard]] constexpr DecodedPrivacySettings DecodePrivacySettings(PrivacySettings privacySettings) {
  switch (privacySettings) {
    case PrivacySettings::Public: return {.AllowApplication = true, .AutoJoin = true};
    case PrivacySettings::Private: return {.AllowApplication = true, .AutoJoin = false};
  }
  return {};
}

}  // namespace Corvana::Platform::Clans::ClansUtils
