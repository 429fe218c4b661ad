#pragma once

namespace Corvana::Platform {

struct PlatformNetworkingOptions {
  /// No time-out and no retry. These are not the members' own defaults.
  static const PlatformNetworkingOptions Default;

  /// For each attempt; 0 means none.
  int RequestTimeoutInSeconds = 30;
  /// Retry number k waits 2^k times this long, in game time.
  int ExponentialBackoffRetryIntervalInSeconds = 1;
  /// The first attempt included.
  int ExponentialBackoffMaxAttempts = 5;
};

inline constexpr PlatformNetworkingOptions PlatformNetworkingOptions::Default{0, 0, 0};

}  // namespace Corvana::Platform
