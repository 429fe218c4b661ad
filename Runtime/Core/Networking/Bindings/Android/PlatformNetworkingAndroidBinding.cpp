#include "Runtime/Core/Networking/Bindings/Android/PlatformNetworkingAndroidBinding.h"

#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

void PlatformNetworkingAndroidBinding::SetPlatformHeader(const NameValueCollection& headers) {
  Base::TextMap firstValues;
  for (const auto& [name, values] : headers.Entries()) {
    if (values.size() > 1) {
      logger->LogWarning(
          "Header ${0} contains multiple values, only the first one will be passed into the native layer.", name);
    }
    firstValues.Set(name, values.front());
  }
  Engine::JavaClass("com.corvanaworks.platform.core.PlatformNetworking")
      .CallStatic("setPlatformHeaderFromJSON", Base::ToJsonText(firstValues));
}

}  // namespace Corvana::Platform
