#pragma once

#include <cstdint>
#include <string>

#include "API/Core/PlatformEnvironment.h"
#include "API/Identification/InstallInfo.h"
#include "base/Event.h"

namespace Corvana::Platform {

/// Who is playing, on which installation, and in which session. Any thread may read it.
class IPlatformIdentification {
 public:
  virtual ~IPlatformIdentification() = default;

  [[nodiscard]] virtual PlatformPlayer Player() const = 0;
  /// Raised on the main thread when the player has taken an account's data.
  [[nodiscard]] virtual Base::Event<IPlatformPlayer&>& PlayerUpdated() = 0;

  [[nodiscard]] virtual std::string AdId() const = 0;
  [[nodiscard]] virtual std::string BundleId() const = 0;
  /// The project id.
  [[nodiscard]] virtual std::string GameTokenId() const = 0;
  [[nodiscard]] virtual PlatformEnvironment Environment() const = 0;
  /// The SDK's version.
  [[nodiscard]] virtual std::string PlatformVersion() const = 0;
  [[nodiscard]] virtual std::string GameVersion() const = 0;
  [[nodiscard]] virtual std::string GameBuildNumber() const = 0;

  [[nodiscard]] virtual IInstallInfo& CurrentInstall() const = 0;
  [[nodiscard]] virtual IInstallInfo& FirstInstall() const = 0;

  /// Each build of the SDK is one session.
  [[nodiscard]] virtual std::int64_t SessionCount() const = 0;
  [[nodiscard]] virtual Base::DateTime CurrentSessionStartDate() const = 0;
  /// In the first session, that session's own start.
  [[nodiscard]] virtual Base::DateTime PreviousSessionStartDate() const = 0;

  [[nodiscard]] std::string DeviceId() const { return FirstInstall().GameInstallId; }
  [[nodiscard]] std::string TenantId() const;
  [[nodiscard]] bool IsReinstall() const { return CurrentInstall().GameInstallId != FirstInstall().GameInstallId; }
  [[nodiscard]] bool IsFirstSession() const { return SessionCount() == 1; }

  [[nodiscard]] std::string ToString() const;
};

}  // namespace Corvana::Platform
