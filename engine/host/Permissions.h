#pragma once

#include <functional>
#include <string>

#include "engine/Ambient.h"

namespace Engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// The phone's run-time permissions, which the device supplies. Main thread only.
class Permissions : public Ambient<Permissions> {
 public:
  virtual ~Permissions() = default;

  [[nodiscard]] virtual bool IsGranted(const std::string& permission) const = 0;
  virtual void Request(const std::string& permission, std::function<void(PermissionAnswer)> onAnswer) = 0;
};

}  // namespace Engine
