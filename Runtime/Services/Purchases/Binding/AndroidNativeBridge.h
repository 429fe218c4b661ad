#pragma once

#include <string_view>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace Corvana::Platform::Purchases {

/// The static methods of one Java class.
class IAndroidNativeBridge {
 public:
  virtual ~IAndroidNativeBridge() = default;

  /// Null for a method without a result. Throws Engine::JavaException.
  virtual Engine::JavaValue CallStatic(std::string_view methodName,
                                       const std::vector<Engine::JavaValue>& args) const = 0;
};

class AndroidNativeBridge final : public IAndroidNativeBridge {
 public:
  explicit AndroidNativeBridge(std::string_view className) : androidNative(className) {}

  Engine::JavaValue CallStatic(std::string_view methodName, const std::vector<Engine::JavaValue>& args) const override {
    return androidNative.InvokeStatic(methodName, args);
  }

 private:
  const Engine::JavaClass androidNative;
};

}  // namespace Corvana::Platform::Purchases
