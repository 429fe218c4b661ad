/*
 * Asks the Java side for the device's name, which serves as a new player's name.
 */
#include "Runtime/Core/Identification/IPlayerNativeBinding.h"

#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

std::string PlayerAndroidBinding::PlayerName() const {
  return Engine::JavaClass("com.corvanaworks.platform.PlatformPlayer").CallStatic<std::string>("getDeviceName");
}

}  // namespace Corvana::Platform
