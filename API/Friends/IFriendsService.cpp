/*
 * Formats a started friendship as text, its flag spelled by Base::BoolText.
 */
#include "API/Friends/IFriendsService.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace Corvana::Platform {

std::string FriendshipStarted::ToString() const {
  return fmt::format("FriendshipStarted {{ IsFirstTime = {0} }}", Base::BoolText(isFirstTime));
}

}  // namespace Corvana::Platform
