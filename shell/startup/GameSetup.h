#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"
#include "engine/storage/DeploymentSettings.h"
#include "game/contract/Contract.h"

namespace App {

/// The application's own values among the deployment settings. The game's factory is a component of the same object.
class GameSetup : public Engine::Component {
 public:
  static constexpr std::string_view TemplateName = "GameSetup";

  struct ItemSetup {
    std::string Id;
    Engine::Sprite Icon;

    static constexpr auto Fields = std::tuple{Base::Key{"Id", &ItemSetup::Id}, Base::Key{"Icon", &ItemSetup::Icon}};
  };

  explicit GameSetup(const Engine::DeploymentSettings& settings);

  std::string PlatformProjectId;
  std::string AdjustToken;
  std::string AppStoreLink;
  std::string GooglePlayLink;
  /// In the order of the item bar.
  std::vector<ItemSetup> Items;

  /// Null when the object has none.
  [[nodiscard]] Metagame::IGameplayFactory* GameplayFactory() const;
};

}  // namespace App
