#include "Runtime/Config/DeepLinkConfig.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/scene/Assets.h"

namespace Corvana::Platform::Config {
namespace {

/// The loaded instance is kept among the assets, so that it lasts exactly as long as the running application.
constexpr std::string_view LoadedName = "Corvana.Platform.Config.DeepLinkConfig";

DeepLinkConfig Load(const std::string* text) {
  DeepLinkConfig config;
  if (!text) return config;
  try {
    Base::PopulateFromJsonText(*text, config);
  } catch (const Base::JsonError& error) {
    Base::Console::Error("[DeepLink] The DeepLinkConfig asset can't be read: {}", error.what());
  }
  std::erase_if(config.Domains, [](const std::string& domain) { return Base::IsBlank(domain); });
  return config;
}

}  // namespace

std::string DeepLinkConfig::AssetPath() {
  return std::string(PlatformSDKResourcesPath) + std::string(AssetName) + ".asset";
}

const DeepLinkConfig& DeepLinkConfig::Instance() {
  Engine::Assets& assets = Engine::Assets::Current();
  if (const auto* kept = assets.Load<DeepLinkConfig>(LoadedName)) return *kept;
  assets.Add(std::string(LoadedName), Load(assets.Load<std::string>(AssetName)));
  return *assets.Load<DeepLinkConfig>(LoadedName);
}

std::optional<std::string> DeepLinkConfig::DefaultDomain() const {
  if (Domains.empty()) return std::nullopt;
  return Domains.front();
}

bool DeepLinkConfig::IsConfigValid() const {
  if (!Domains.empty()) return true;
  Base::Console::Error("[DeepLink] Deeplink Universal Domain is empty, please provide it in the DeepLinkConfig asset.");
  return false;
}

}  // namespace Corvana::Platform::Config
