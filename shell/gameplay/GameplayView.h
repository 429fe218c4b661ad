#pragma once

#include <utility>
#include <vector>

#include "shell/gameplay/ItemButton.h"

namespace UI {

/// What the shell shows over a level.
class GameplayView : public Engine::Component {
 public:
  GameplayView(Engine::SceneObject& tutorialContainer, Engine::CanvasGroup& tutorialCanvasGroup,
               Engine::Text& tutorialText, std::vector<ItemButton*> itemButtons)
      : tutorialContainer(tutorialContainer),
        tutorialCanvasGroup(tutorialCanvasGroup),
        tutorialText(tutorialText),
        itemButtons(std::move(itemButtons)) {}

  /// Announces a new item; its banner has faded after five seconds. An index without a button is ignored.
  void ShowItemTutorial(int itemIndex);
  void HideItemTutorial();

  static void OnQuitClick();

 private:
  Engine::SceneObject& tutorialContainer;
  Engine::CanvasGroup& tutorialCanvasGroup;
  Engine::Text& tutorialText;
  std::vector<ItemButton*> itemButtons;
  Engine::Tween tutorialFadeTween;
};

}  // namespace UI
