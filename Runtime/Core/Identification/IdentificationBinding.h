#pragma once

#include <optional>
#include <string>

#include "API/Identification/InstallInfo.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// What the operating system knows of this installation and of earlier ones.
class IIdentificationBinding {
 public:
  virtual ~IIdentificationBinding() = default;

  [[nodiscard]] virtual std::string BuildNumber() const = 0;
  [[nodiscard]] virtual std::string AdId() const = 0;

  /// For a system that can keep a record beyond an uninstallation.
  virtual void SaveFirstInstallInfo(IInstallInfo& info) = 0;
  [[nodiscard]] virtual std::optional<InstallInfo> GetFirstInstallInfo() const = 0;

  /// These two hold only an id and, where it is known, a timestamp.
  [[nodiscard]] virtual std::optional<InstallInfo> GetLegacyInstallInfo() const = 0;
  [[nodiscard]] virtual std::optional<InstallInfo> GetLegacyFirstInstallInfo() const = 0;
};

class IdentificationAndroidBinding final : public IIdentificationBinding {
 public:
  explicit IdentificationAndroidBinding(std::string legacyAndroidVexilId);

  [[nodiscard]] std::string BuildNumber() const override { return buildNumber; }
  [[nodiscard]] std::string AdId() const override { return adId; }

  void SaveFirstInstallInfo(IInstallInfo& /*info*/) override {}
  [[nodiscard]] std::optional<InstallInfo> GetFirstInstallInfo() const override { return std::nullopt; }

  [[nodiscard]] std::optional<InstallInfo> GetLegacyInstallInfo() const override;
  [[nodiscard]] std::optional<InstallInfo> GetLegacyFirstInstallInfo() const override;

 private:
  Engine::JavaClass java{"com.corvanaworks.platform.PlatformIdentification"};
  std::string legacyAndroidVexilId;
  std::string buildNumber;
  std::string adId;
};

}  // namespace Corvana::Platform
