#pragma once

#include <string>
#include <string_view>

namespace Core {

/// Which game server a build talks to, and whose configuration it downloads.
struct EnvironmentData {
  // The stored settings that override a record.
  static constexpr std::string_view UrlKey = "metagame_url";
  static constexpr std::string_view PortKey = "metagame_port";
  static constexpr std::string_view StackKey = "metagame_stack";

  [[nodiscard]] static EnvironmentData Local();
  [[nodiscard]] static EnvironmentData Stag();
  [[nodiscard]] static EnvironmentData Prod();

  /// The stored overrides over the fallback's server, without a type.
  [[nodiscard]] static EnvironmentData ReadEnv(const EnvironmentData& fallback);

  std::string MetagameType;
  std::string MetagameUrl;
  int MetagamePort = 0;
  std::string MetagameStack;

  bool operator==(const EnvironmentData&) const = default;
};

}  // namespace Core
