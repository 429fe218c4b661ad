#pragma once

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

class IAndroidPreInstallValidator {
 public:
  virtual ~IAndroidPreInstallValidator() = default;

  [[nodiscard]] virtual bool IsPreInstall() const = 0;
};

class XiaomiValidator final : public IAndroidPreInstallValidator {
 public:
  [[nodiscard]] bool IsPreInstall() const override {
    try {
      return Engine::JavaClass("miui.os.MiuiInit")
          .CallStatic<bool>("isPreinstalledPAIPackage", Engine::Application::Current().Info().BundleId);
    } catch (const std::exception& error) {
      Base::Console::Log("Failed to determine if it is a Xiaomi preinstall. Exception: {}", error.what());
      return false;
    }
  }
};

}  // namespace Corvana::Platform
