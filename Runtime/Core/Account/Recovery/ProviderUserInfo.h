#pragma once

#include <optional>
#include <string>

#include "API/Account/ProviderType.h"
#include "Runtime/Core/Account/AccountMessages.h"

namespace Corvana::Platform {

/// The user that the authentication service knows for one of an account's providers.
struct ProviderUserInfo {
  Platform::ProviderType ProviderType;
  std::optional<std::string> UserId;

  /// Nothing when the entry names no known provider.
  [[nodiscard]] static std::optional<ProviderUserInfo> FromProvider(const Provider& provider) {
    const auto type = ProviderTypes::From(provider.ProviderName);
    if (!type) return std::nullopt;
    return ProviderUserInfo{*type, provider.ProviderUserId};
  }
};

}  // namespace Corvana::Platform
