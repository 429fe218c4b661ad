/*
 * Puts ids and the clock behind interfaces, so that code which needs them can be given another
 * source. The two final classes ask the engine's host, which they pin anew for each call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/host/Host.h"

namespace Corvana::Platform {

class IIdGenerator {
 public:
  virtual ~IIdGenerator() = default;

  [[nodiscard]] virtual std::string GenerateId() = 0;
};

class IDateGenerator {
 public:
  virtual ~IDateGenerator() = default;

  /// In UTC.
  [[nodiscard]] virtual Base::DateTime Now() const = 0;
  // Built on Now, so a class that overrides Now determines this result too.
  [[nodiscard]] std::int64_t NowUnixTimeInSeconds() const { return Now().UnixSeconds(); }
};

class GuidGenerator final : public IIdGenerator {
 public:
  [[nodiscard]] std::string GenerateId() override { return Engine::Host::Pin()->NewGuid(); }
};

class DateGenerator final : public IDateGenerator {
 public:
  [[nodiscard]] Base::DateTime Now() const override { return Engine::Host::Pin()->UtcNow(); }
};

}  // namespace Corvana::Platform
