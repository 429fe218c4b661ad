#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "API/Account/PlayerAccount.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {

/// The store of the platform headers. Main thread only.
class IPlatformNetworkingInternal : public IPlatformNetworking {
 public:
  /// From a header's name in lower case to its name as given and its value.
  using HeaderStore = Base::OrderedMap<std::pair<std::string, std::string>>;

  virtual void SetPlatformHeader(const NameValueCollection& headers, bool isEnabledOnNative = true) = 0;
  void SetPlatformHeader(const std::string& key, const std::string& value) { SetPlatformHeader({{key, value}}); }

  [[nodiscard]] virtual const HeaderStore& GetPlatformHeaders() const = 0;

  /// The key is the name in lower case. The native side is not told.
  virtual void RemovePlatformHeader(std::string_view key) = 0;
};

/// The two headers by which the platform knows the player.
[[nodiscard]] inline NameValueCollection PlayerHeaders(IPlayerAccount& account) {
  return {{PlatformServices::PlayerIdHeader, account.Id}, {PlatformServices::PlayerTokenHeader, account.SecurityToken}};
}

}  // namespace Corvana::Platform
