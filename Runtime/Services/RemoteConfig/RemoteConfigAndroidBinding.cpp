#include "Runtime/Services/RemoteConfig/RemoteConfigAndroidBinding.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"

namespace Corvana::Platform::RemoteConfig {

RemoteConfigAndroidBinding::RemoteConfigAndroidBinding() {
  remoteConfigWrapper.CallStatic("Init", EngineAndroidActivity::Context());
}

}  // namespace Corvana::Platform::RemoteConfig
