#pragma once

#include <string_view>

/// The identifiers that carry the player's account id. SetIdentifier ignores them.
namespace Corvana::Platform::AnalyticsConstants {

inline constexpr std::string_view ReservedAccountIdKey = "ZRKAccountId";
inline constexpr std::string_view ReservedLegacyPlayerIdKey = "JyvPlayerId";

}  // namespace Corvana::Platform::AnalyticsConstants
