#pragma once

#include <optional>

#include "API/Core/CorvanaPlatformOptions.h"
#include "API/Logging/PlatformLogLevel.h"

namespace Corvana::Platform {

/// The obsolete base of the older services. This interface will be removed on the next major release.
class IPlatformService {
 public:
  virtual ~IPlatformService() = default;

  [[deprecated(
      "This field will be removed on the next major release. All logging-related concerns will be dealt directly via "
      "IPlatformLogger.")]] [[nodiscard]] PlatformLogLevel&
  LogLevel() {
    return logLevel;
  }

  [[deprecated(
      "This field will be removed on the next major release. The Platform initialization mechanism and its "
      "observability will be restructured in an upcoming release.")]] [[nodiscard]] virtual bool
  IsInitialized() const = 0;

 private:
  PlatformLogLevel logLevel{};
};

/// The base of a service's options that carry the platform's own.
struct IPlatformServiceOptions {
  std::optional<CorvanaPlatformOptions> Options{};
};

}  // namespace Corvana::Platform
