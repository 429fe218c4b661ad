#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "shell/model/MetagameClient.h"
#include "shell/model/MetagameConfigCache.h"

namespace Metagame {

/// What the application tells the download, as a resource.
struct ConfigurationSource {
  static constexpr std::string_view Resource = "ConfigurationSource";

  /// A document that takes the place of the download.
  std::optional<std::string> Substitute;
  MetagameConfigCache::GameplayCheck CheckGameplay;
};

class MetagameConfigClient : public MetagameClient {
 public:
  using MetagameClient::MetagameClient;

  /// Fills the configuration cache; from the bundled document when the setting "ConfigurationBaseUrl" is empty. A
  /// failure is logged, and leaves the defaults.
  Engine::Task<> DownloadConfigs();
};

}  // namespace Metagame
