/*
 * Shows and hides the announcement of a new item over a level, and passes a tap on quit to the
 * level's flow.
 */
#include "shell/gameplay/GameplayView.h"

#include "shell/flow/MetagameBus.h"
#include "shell/screens/UIHighlight.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

void GameplayView::ShowItemTutorial(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= std::ssize(itemButtons)) return;
  ItemButton& button = *itemButtons[itemIndex];
  if (!button.Object().IsActiveSelf()) return;

  tutorialContainer.SetActive(true);
  // Finishes a fade left from an earlier call, which would otherwise go on lowering the alpha set
  // next.
  tutorialFadeTween.Complete();
  tutorialCanvasGroup.Alpha = 1;
  tutorialFadeTween = Animate(Sequence().Wait(4.75s).To(tutorialCanvasGroup.Alpha, 0, 0.25s, Ease::InCircular));
  tutorialText.Content = "NEW ITEM AVAILABLE! \nTAP TO USE IT!";

  button.ShowHighlight();
  // Highlighting hides the count once; this also sets the flag that keeps it hidden when
  // UpdateButton() runs.
  button.DismissBalance();
  UIHighlight::Apply(button.Object());
}

void GameplayView::HideItemTutorial() {
  tutorialContainer.SetActive(false);
  for (ItemButton* button : itemButtons) {
    if (!button->IsHighlighted()) continue;
    button->DismissHighlight();
    button->ShowBalance();
    UIHighlight::Remove(button->Object());
  }
}

void GameplayView::OnQuitClick() { Metagame::MetagameBus::TriggerQuitProcess().Forget(); }

}  // namespace UI
