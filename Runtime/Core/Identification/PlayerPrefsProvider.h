#pragma once

#include <string>
#include <string_view>

namespace Corvana::Platform {

class IPlayerPrefsProvider {
 public:
  virtual ~IPlayerPrefsProvider() = default;

  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
  /// Empty when the key holds no text.
  [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
};

/// Reads the engine's stored settings.
class PlayerPrefsProvider final : public IPlayerPrefsProvider {
 public:
  [[nodiscard]] bool HasKey(std::string_view key) const override;
  [[nodiscard]] std::string GetString(std::string_view key) const override;
};

}  // namespace Corvana::Platform
