/*
 * Formats two texts from the virtual getters, so that every implementation of the interface shares
 * one layout.
 */
#include "API/Identification/IPlatformIdentification.h"

#include <fmt/core.h>

namespace Corvana::Platform {

// Joins the project id and the lower-cased environment with a colon, so project "abc" in
// Production gives "abc:production".
std::string IPlatformIdentification::TenantId() const {
  return fmt::format("{}:{}", GameTokenId(), ToLowercaseString(Environment()));
}

// Doubled braces print as single ones, which set the nested player and install records apart.
std::string IPlatformIdentification::ToString() const {
  return fmt::format(
      "PlatformIdentification: Player={{ {} }}, DeviceId={}, AdId={}, BundleId={}, "
      "CurrentInstall={{ {} }}, FirstInstall={{ {} }}, IsReinstall={}, IsFirstSession={}, SessionCount={}, "
      "CurrentSessionStartDate={}, PreviousSessionStartDate={}",
      Player().ToString(), DeviceId(), AdId(), BundleId(), CurrentInstall().ToString(), FirstInstall().ToString(),
      Base::BoolText(IsReinstall()), Base::BoolText(IsFirstSession()), SessionCount(),
      CurrentSessionStartDate().ToString(), PreviousSessionStartDate().ToString());
}

}  // namespace Corvana::Platform
