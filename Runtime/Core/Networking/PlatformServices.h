#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Runtime/Core/Networking/UrlEncoding.h"

namespace Corvana::Platform::PlatformServices {

/// A back-end service, whose host name is a deployment setting.
struct ServiceHost {
  std::string_view Setting;

  /// In lower case, and without a port.
  [[nodiscard]] std::string Name() const;

  /// The HTTPS URL of an EncodedPath.
  template <class... Ids>
  [[nodiscard]] std::string Url(PathFormat<Ids...> path, const Ids&... ids) const {
    return Origin() + EncodedPath<Ids...>(path, ids...);
  }

  /// "https://" and the host.
  [[nodiscard]] std::string Origin() const;
};

inline constexpr ServiceHost AudienceHost{"AudienceHost"};
/// Not a platform host.
inline constexpr ServiceHost AudienceStagingHost{"AudienceStagingHost"};
inline constexpr ServiceHost AuthenticationHost{"AuthenticationHost"};
inline constexpr ServiceHost ClanRecommendationHost{"ClanRecommendationHost"};
inline constexpr ServiceHost ClansHost{"ClansHost"};
inline constexpr ServiceHost CloudSaveHost{"CloudSaveHost"};
inline constexpr ServiceHost ConfigurationHost{"ConfigurationHost"};
inline constexpr ServiceHost DeepLinkHost{"DeepLinkHost"};
/// Not a platform host.
inline constexpr ServiceHost ExperimentsHost{"ExperimentsHost"};
inline constexpr ServiceHost FriendsHost{"FriendsHost"};
inline constexpr ServiceHost LeaderboardsHost{"LeaderboardsHost"};
/// Not a platform host.
inline constexpr ServiceHost RemoteConfigHost{"RemoteConfigHost"};
/// Not a platform host.
inline constexpr ServiceHost RemoteConfigStagingHost{"RemoteConfigStagingHost"};
inline constexpr ServiceHost RemoteLoggingHost{"RemoteLoggingHost"};
inline constexpr ServiceHost StoreHost{"StoreHost"};
inline constexpr ServiceHost TelemetryHost{"TelemetryHost"};
/// Trusted time's, which is not a platform host.
inline constexpr ServiceHost TimeHost{"TimeHost"};
inline constexpr ServiceHost WalletHost{"WalletHost"};

/// The hosts that get the platform headers: all but the metrics collector, the clan recommendation, the staging
/// audience evaluation and those that get simple requests of their own (experiments, remote configuration).
inline constexpr std::array Hosts{AudienceHost,      AuthenticationHost, ClansHost,   CloudSaveHost,
                                  ConfigurationHost, DeepLinkHost,       FriendsHost, LeaderboardsHost,
                                  RemoteLoggingHost, StoreHost,          WalletHost};

/// The longest answer that a service takes, in bytes; a longer one fails before it is read. The largest that the
/// services expect, configuration scopes and documents, are tens of kilobytes, and reading costs many times the size.
inline constexpr std::size_t LargestAnswer = std::size_t{1} << 20;

inline constexpr const char* BundleIdHeader = "Corvana-Platform-Bundle-Id";
inline constexpr const char* PlayerIdHeader = "Corvana-Platform-Player-Id";
inline constexpr const char* PlayerTokenHeader = "Corvana-Platform-Player-Token";
inline constexpr const char* RuntimePlatformHeader = "Corvana-Platform-Runtime-Platform";
inline constexpr const char* SDKVersionHeader = "Corvana-Platform-SDK-Version";
inline constexpr const char* TenantIdHeader = "Corvana-Platform-Tenant-Id";

/// The headers that a caller may not set.
inline constexpr std::array<std::string_view, 6> Headers{BundleIdHeader,        PlayerIdHeader,   PlayerTokenHeader,
                                                         RuntimePlatformHeader, SDKVersionHeader, TenantIdHeader};

}  // namespace Corvana::Platform::PlatformServices
