#pragma once

#include "engine/host/Permissions.h"

namespace Device {

/// Answers in the next frame, and keeps a grant in the stored settings.
class PermissionPrompt final : public Engine::Permissions {
 public:
  /// A desktop has no prompt to show, and withholds nothing unless a test says so.
  Engine::PermissionAnswer NextAnswer = Engine::PermissionAnswer::Granted;

  [[nodiscard]] bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission, std::function<void(Engine::PermissionAnswer)> onAnswer) override;
};

}  // namespace Device
