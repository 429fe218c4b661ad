/*
 * Prepares the gameplay configuration and loads the scene that plays a level. InjectDependencies
 * has to come first, because it fills the shared configuration and bus that the scene's code
 * relies on. The configuration is taken from the provider's checked copy if there is one,
 * otherwise parsed from its text, and replaced by the bundled one when empty or unreadable.
 * StartLevel sets the level number before it loads the scene, and keeps the scene for
 * DestroyGameplay.
 */
#include "game/scene/Factory.h"

#include "base/Console.h"
#include "base/JsonValue.h"
#include "base/Text.h"
#include "engine/scene/World.h"
#include "game/contract/BundledConfiguration.h"
#include "game/levels/RemoteConfig.h"
#include "game/scene/ConfigurationDocument.h"
#include "game/scene/GameplayScene.h"

namespace Traffic {

using namespace Engine;

namespace {

// Only white space may stand between the braces: "{ }" is empty, while a section with a single
// member is not.
bool IsEmptyObject(std::string_view json) {
  json = Base::Trim(json);
  return json.starts_with('{') && Base::Trim(json.substr(1)) == "}";
}

const CheckedRemoteConfig* CheckedOf(const Metagame::IConfigProvider& provider) {
  // The pointer form of any_cast gives null instead of throwing when the provider holds nothing or
  // another type. The result points into the provider's own value, so it must not outlive it.
  return std::any_cast<CheckedRemoteConfig>(&provider.GetCheckedGameplayConfig());
}

RemoteConfigPayload Bundled() {
  // Kept in a local because the checked pointer below refers into it.
  const ConfigurationDocument bundled = ConfigurationDocument::Bundled();
  const CheckedRemoteConfig* const checked = CheckedOf(bundled);
  return checked ? checked->Played() : RemoteConfigPayload::Parse(bundled.GetGameplayConfig());
}

// Values that the game can't do without come from the bundled configuration where the section has none.
RemoteConfigPayload Completed(RemoteConfigPayload payload) {
  Metagame::ShippedPrices<RemoteConfigPayload> shipped(&Bundled);
  shipped.Restore(payload.LevelContinueConfig.Price,
                  [](const RemoteConfigPayload& bundled) { return bundled.LevelContinueConfig.Price; });
  if (!payload.CameraConfig) {
    Base::Console::Warning("The gameplay configuration has no cameraConfig, so the bundled camera is used.");
    shipped.Restore(payload.CameraConfig, [](const RemoteConfigPayload& bundled) { return bundled.CameraConfig; });
  }
  return payload;
}

RemoteConfigPayload CheckedOrBundled(const Metagame::IConfigProvider& provider) {
  try {
    if (const CheckedRemoteConfig* const checked = CheckedOf(provider)) {
      // An empty checked section skips the text as well and goes straight to the bundled
      // configuration at the end.
      if (!checked->IsEmpty) return Completed(checked->Played());
    } else if (const std::string section = provider.GetGameplayConfig(); !IsEmptyObject(section)) {
      return Completed(RemoteConfigPayload::Parse(section));
    }
  } catch (const Base::JsonError& error) {
    Base::Console::Error("The gameplay configuration can't be read, so the bundled one is played: {}", error.what());
  }
  return Bundled();
}

}  // namespace

std::any Factory::CheckGameplayConfig(const Base::JsonValue& section) {
  const Base::JsonReader reader(section.Get());
  return reader.IsText() ? RemoteConfigPayload::Check(reader.Text()) : RemoteConfigPayload::Check(reader);
}

void Factory::InjectDependencies(const Metagame::IConfigProvider& configProvider,
                                 std::shared_ptr<Metagame::IMetagameBus> metagameBus) {
  // Done before the bus is replaced, so an exception here leaves both the earlier configuration
  // and the earlier bus in place.
  RemoteConfig::Configs = CheckedOrBundled(configProvider);
  bus = std::move(metagameBus);
}

Task<Weak<Metagame::IGameplayBus>> Factory::StartLevel(const Metagame::ILevel& level) {
  Level = level.Id();
  return LoadGameplay();
}

Task<Weak<Metagame::IGameplayBus>> Factory::LoadGameplay() {
  // Additive loading keeps the scenes already loaded, so the new one has to be made active
  // explicitly.
  scene = co_await World::Current().LoadScene(GameplaySceneName, LoadMode::Additive);
  World::Current().SetActiveScene(*scene);
  co_return &scene->Require<Metagame::IGameplayBus>();
}

// Not simply the active scene: after a start that failed, that is the shell's.
Task<> Factory::DestroyGameplay() { return World::Current().UnloadScene(scene); }

}  // namespace Traffic
