/*
 * Switches between the layers and passes item taps on to the level. A tutorial ends by its timer,
 * by a tap or by the loading layer, whichever comes first.
 */
#include "shell/screens/Wireframe.h"

#include <stdexcept>

#include "shell/gameplay/GameplayView.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

void Wireframe::ShowLoading() {
  HideItemTutorial();
  ShowOnly(loadingView);
}

void Wireframe::ShowGameplay(Weak<Metagame::IGameplayBus> bus) {
  gameplayBus = std::move(bus);
  ShowOnly(gameplayView.Object());
}

void Wireframe::ShowGameplayItemTutorial(int itemIndex) {
  // Also cancels the timer of an earlier tutorial, which could otherwise cut this one short.
  HideItemTutorial();
  gameplayView.ShowItemTutorial(itemIndex);
  tutorialEnd = Invoke(5s, [this] { HideItemTutorial(); });
}

void Wireframe::HideItemTutorial() {
  tutorialEnd.Cancel();
  gameplayView.HideItemTutorial();
}

Task<Metagame::ItemResponse> Wireframe::OnItemClicked(std::string itemId) {
  HideItemTutorial();
  // The bus is held weakly, so a level that is already gone ends here too.
  if (!gameplayBus) throw std::logic_error("No level is running.");
  co_return co_await gameplayBus->OnItemClicked(std::move(itemId));
}

void Wireframe::ShowOnly(SceneObject& layer) {
  for (SceneObject* other : {&loadingView, &mainView, &gameplayView.Object()}) {
    if (other != &layer) other->SetActive(false);
  }
  layer.SetActive(true);
}

}  // namespace UI
