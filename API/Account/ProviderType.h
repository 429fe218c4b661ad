#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

namespace Corvana::Platform {

enum class ProviderType {
  GameCenter = 0,
  GooglePlayGames = 1,
  Facebook = 2,
  SignInWithApple = 3,
  DeviceId = 4,
  Dummy = 99,
  Test = 100
};

constexpr auto NamesOf(ProviderType) {
  using enum ProviderType;
  return Base::EnumNames<ProviderType>({{GameCenter, "GameCenter"},
                                        {GooglePlayGames, "GooglePlayGames"},
                                        {Facebook, "Facebook"},
                                        {SignInWithApple, "SignInWithApple"},
                                        {DeviceId, "DeviceId"},
                                        {Dummy, "Dummy"},
                                        {Test, "Test"}});
}

namespace ProviderTypes {

[[nodiscard]] std::vector<ProviderType> All();

/// The provider's name on the wire and in tags.
[[nodiscard]] std::string ToCanonicalString(ProviderType type);

/// From its canonical or its full name, in any letter case.
[[nodiscard]] std::optional<ProviderType> From(std::string_view text);

}  // namespace ProviderTypes

}  // namespace Corvana::Platform
