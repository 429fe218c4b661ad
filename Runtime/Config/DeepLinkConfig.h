#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/JsonMapping.h"

namespace Corvana::Platform::Config {

/// The deep-link settings: the JSON text asset "DeepLinkConfig", such as {"domains": ["links.example.com"]}.
class DeepLinkConfig {
 public:
  /// Where the asset's editor keeps it.
  static constexpr std::string_view PlatformSDKResourcesPath = "Assets/CorvanaPlatformSDK/Resources/";
  /// The name under which it is loaded.
  static constexpr std::string_view AssetName = "DeepLinkConfig";

  [[nodiscard]] static std::string AssetPath();

  /// Loaded on first use and kept for as long as the application runs. A missing or unreadable asset has no domains.
  [[nodiscard]] static const DeepLinkConfig& Instance();

  /// The List of Domains to be used by the Deep Link SDK, each a host name in lower case. Blank ones are dropped on
  /// load.
  std::vector<std::string> Domains;

  /// The first domain.
  [[nodiscard]] std::optional<std::string> DefaultDomain() const;
  [[nodiscard]] const std::vector<std::string>& DomainsList() const { return Domains; }

  /// False, with an error on the console, when there is no domain.
  [[nodiscard]] bool IsConfigValid() const;

  static constexpr auto Fields = std::tuple{Base::Key{"domains", &DeepLinkConfig::Domains}};
};

}  // namespace Corvana::Platform::Config
