/*
 * Holds the log's settings and picks their defaults by environment.
 */
#pragma once

#include "API/Core/PlatformEnvironment.h"
#include "API/Logging/PlatformLogLevel.h"

namespace Corvana::Platform {

struct RemoteLoggerOptions {
  bool IsEnabled = false;
  int LogUploadIntervalInSeconds = 5;
};

using IRemoteLoggerOptions = const RemoteLoggerOptions;

struct PlatformLoggerOptions {
  PlatformLogLevel LogLevel = PlatformLogLevel::Info;
  /// The console gets the message and then the indented record, instead of one line of JSON.
  bool EnableHumanReadableOutput = true;
  // The qualified type name is needed because the member has the same name as its type.
  Platform::RemoteLoggerOptions RemoteLoggerOptions{};

  // Only the level depends on the environment: readable output stays on, and remote logging stays
  // off with an interval of 5 seconds.
  [[nodiscard]] static constexpr PlatformLoggerOptions DefaultOptions(PlatformEnvironment environment) {
    using enum PlatformEnvironment;
    switch (environment) {
      case Sandbox:
      case Development: return {.LogLevel = PlatformLogLevel::Debug, .RemoteLoggerOptions = {}};
      case Alpha:
      // Info entries are dropped here, as 3 is above Warn's 2.
      case Production: return {.LogLevel = PlatformLogLevel::Warn, .RemoteLoggerOptions = {}};
      // Any other environment gets the same level as a default-constructed record.
      default: return {.LogLevel = PlatformLogLevel::Info, .RemoteLoggerOptions = {}};
    }
  }
};

using ILoggerOptions = PlatformLoggerOptions;

}  // namespace Corvana::Platform
