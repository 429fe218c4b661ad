#pragma once

#include <string>

namespace Corvana::Platform {

/// Where a new player's name comes from.
class IPlayerNativeBinding {
 public:
  virtual ~IPlayerNativeBinding() = default;

  [[nodiscard]] virtual std::string PlayerName() const = 0;
};

/// The device's name.
class PlayerAndroidBinding final : public IPlayerNativeBinding {
 public:
  [[nodiscard]] std::string PlayerName() const override;
};

/// For runs outside a device.
class PlayerEditorBinding final : public IPlayerNativeBinding {
 public:
  [[nodiscard]] std::string PlayerName() const override { return "player-editor"; }
};

}  // namespace Corvana::Platform
