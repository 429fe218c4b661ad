#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebClient.h"

namespace Engine {

class DeploymentSettings;

struct CurlOptions {
  /// From the settings "CaFile" and "ConnectTo". Throws std::runtime_error when one of them can't be used.
  [[nodiscard]] static CurlOptions From(const DeploymentSettings& settings);

  /// The certificates to trust in place of the system's.
  std::string CaFile;
  /// Entries "host:port:other host:other port", in which an empty field means any, or the same.
  std::vector<std::string> ConnectTo;
  /// How long a connection may stay silent before it counts as dead.
  std::chrono::seconds SilenceLimit{30};
  std::size_t LargestBody = std::size_t{32} << 20;
};

/// HTTP and HTTPS through libcurl on a thread of its own. It reuses connections and always verifies TLS. A host under
/// ".invalid" fails at once, without a look-up, unless ConnectTo leads elsewhere. Only a GET without a body follows
/// redirects, never from HTTPS to HTTP, and to another origin without the caller's headers; any other request fails
/// on a redirect, as WebResponse::Answered says.
[[nodiscard]] std::unique_ptr<IWebTransport> MakeCurlTransport(CurlOptions options);

}  // namespace Engine
