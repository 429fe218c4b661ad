#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "shell/model/MetagameClient.h"

namespace Metagame {

class MetagameConfigClient : public MetagameClient {
 public:
  /// A std::string resource of this name stands in for the download.
  static constexpr std::string_view SubstituteResource = "Configuration";

  using MetagameClient::MetagameClient;

  /// Fills the configuration cache; from the bundled document when the setting "ConfigurationBaseUrl" is empty. A
  /// failure is logged, and leaves the defaults.
  Engine::Task<> DownloadConfigs();
};

}  // namespace Metagame
