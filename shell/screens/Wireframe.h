#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/contract/Contract.h"

namespace UI {

class GameplayView;
class PopupManager;

/// The root of the UI. It shows one of three layers: loading, the pager's screens, or the view over a level.
class Wireframe : public Engine::Component {
 public:
  Wireframe(Engine::SceneObject& loadingView, Engine::SceneObject& mainView, GameplayView& gameplayView,
            UI::PopupManager& popupManager)
      : loadingView(loadingView), mainView(mainView), gameplayView(gameplayView), popupManager(popupManager) {}

  [[nodiscard]] UI::PopupManager& PopupManager() const { return popupManager; }

  /// Of the level that was shown last.
  [[nodiscard]] Engine::Weak<Metagame::IGameplayBus> GameplayBus() const { return gameplayBus; }

  void ShowLoading();
  void ShowMetagame() { ShowOnly(mainView); }
  void ShowGameplay(Engine::Weak<Metagame::IGameplayBus> bus);

  /// For five seconds, or until an item is tapped.
  void ShowGameplayItemTutorial(int itemIndex);
  void HideItemTutorial();

  /// The game's answer. Fails when there is no level.
  Engine::Task<Metagame::ItemResponse> OnItemClicked(std::string itemId);

 private:
  void ShowOnly(Engine::SceneObject& layer);

  Engine::SceneObject& loadingView;
  Engine::SceneObject& mainView;
  GameplayView& gameplayView;
  UI::PopupManager& popupManager;
  Engine::Weak<Metagame::IGameplayBus> gameplayBus;
  Engine::TimedCall tutorialEnd;
};

}  // namespace UI
