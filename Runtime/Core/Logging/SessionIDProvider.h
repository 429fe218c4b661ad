/*
 * Supplies the session id that marks log entries.
 */
#pragma once

#include <string>

#include "engine/host/Host.h"

namespace Corvana::Platform {

class ISessionIDProvider {
 public:
  virtual ~ISessionIDProvider() = default;

  [[nodiscard]] virtual std::string GetSessionID() = 0;
};

/// One id for the whole process.
class SessionIDProvider final : public ISessionIDProvider {
 public:
  [[nodiscard]] std::string GetSessionID() override {
    // Made on the first call; the language initializes a local static once, even if several
    // threads arrive together.
    static const std::string id = Engine::Host::Pin()->NewGuid();
    return id;
  }
};

}  // namespace Corvana::Platform
