#include "Runtime/Core/Networking/PlatformServices.h"

#include "engine/Application.h"
#include "engine/web/Url.h"

namespace Corvana::Platform::PlatformServices {

std::string ServiceHost::Name() const { return Engine::Url::Parse(Origin()).value_or(Engine::Url()).Host; }

std::string ServiceHost::Origin() const {
  return "https://" + Engine::Application::Current().Info().Settings.Get(Setting);
}

}  // namespace Corvana::Platform::PlatformServices
