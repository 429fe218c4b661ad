#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/scene/Assets.h"

namespace Jyv {

/// The base of a data asset that may have a variant for each platform.
class ModuleData {
 public:
  /// The resource named `T::Name` with this platform's suffix, else the plain one, else null.
  template <class T>
  [[nodiscard]] static T* Load() {
    Engine::Assets& assets = Engine::Assets::Current();
    T* const variant = assets.Load<T>(std::string(T::Name).append(PlatformSuffix()));
    return variant ? variant : assets.Load<T>(T::Name);
  }

 protected:
  std::any configObject;

 private:
  [[nodiscard]] static std::string_view PlatformSuffix() {
    switch (Engine::Application::Current().Info().Platform) {
      case Engine::RuntimePlatform::Android: return "_Android";
      case Engine::RuntimePlatform::IPhone: return "_iOS";
      case Engine::RuntimePlatform::Editor: break;
    }
    return "";
  }
};

}  // namespace Jyv
