/*
 * Copies the application's values out of the deployment settings once, at construction; the
 * factory is instead looked up on the object at each call.
 */
#include "shell/startup/GameSetup.h"

#include "engine/scene/SceneObject.h"

// An item's icon is read as a plain text, which becomes the sprite's path.
template <>
struct Base::JsonCodec<Engine::Sprite> {
  static void Read(const JsonReader& reader, Engine::Sprite& sprite) { ReadJson(reader, sprite.Path); }
};

namespace App {

GameSetup::GameSetup(const Engine::DeploymentSettings& settings)
    : PlatformProjectId(settings.Get("PlatformProjectId")),
      AdjustToken(settings.Get("AdjustToken")),
      AppStoreLink(settings.Get("AppStoreLink")),
      GooglePlayLink(settings.Get("GooglePlayLink")),
      Items(settings.Get<std::vector<ItemSetup>>("Items")) {}

Metagame::IGameplayFactory* GameSetup::GameplayFactory() const { return Object().Get<Metagame::IGameplayFactory>(); }

}  // namespace App
