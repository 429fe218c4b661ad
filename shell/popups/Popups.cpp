/*
 * Fills the labels of the popups and presents the generic one. Tell and Ask differ in how they
 * treat a popup that is already up, and OverTheLevel wraps the task of any popup in a pause of the
 * level.
 */
#include "shell/popups/Popups.h"

#include <fmt/core.h>

#include "shell/screens/NonDrawingButton.h"
#include "shell/startup/Running.h"

namespace UI {

using namespace Engine;

namespace {

void SetButtonText(Text& label, std::string_view text) {
  ButtonOf(label).Object().SetActive(!text.empty());
  label.Content = text;
}

}  // namespace

void GenericPopup::Setup(std::string_view title, std::string_view message, std::string_view confirmText,
                         std::string_view cancelText) {
  titleLabel.Content = title;
  messageLabel.Content = message;
  SetButtonText(buttonAcceptLabel, confirmText);
  SetButtonText(buttonCancelLabel, cancelText);
}

void ContinuePopup::Setup(std::string_view message, int cost) {
  messageLabel.Content = message;
  buttonLabel.Content = fmt::format("{} G", cost);
  // Coins equal to the cost are enough: 900 coins can pay 900.
  SetAffordable(buttonLabel, App::Player().Coins() >= cost);
}

void LostPopup::Setup(std::string_view title) {
  titleLabel.Content = title;
  SetAffordable(buttonLabel, App::Player().Lives() > 0);
}

void WonPopup::Setup(std::string_view title, int coins) {
  titleLabel.Content = title;
  messageLabel.Content = fmt::format("You won {} coins and 1 star!", coins);
}

Task<bool> Tell(std::string title, std::string message, std::string confirmText) {
  // Awaited here rather than returned, because the setup refers to this coroutine's strings and
  // may run many frames later, or again.
  co_return co_await App::Popups().ShowInTurn<GenericPopup>(
      [&](GenericPopup& popup) { popup.Setup(title, message, confirmText, ""); });
}

Task<bool> Ask(std::string_view title, std::string_view message) {
  return App::Popups().ShowPopup<GenericPopup>([&](GenericPopup& popup) { popup.Setup(title, message, "Yes", "No"); });
}

Task<bool> OverTheLevel(Task<bool> popup) {
  const CompletionSource<bool> resume;
  // The bus receives a task that completes when the pause is over. Without a bus there is nothing
  // to pause, and only the popup is awaited.
  if (const Weak<Metagame::IGameplayBus> bus = App::Views().GameplayBus()) bus->OnPauseRequested(resume.GetTask());
  const bool answer = co_await popup;
  // Read after the answer, so that a level ended in the meantime completes the pause with false.
  resume.TrySetResult(App::Model().IsLevelUnderWay);
  co_return answer;
}

std::string LevelTitle(int level) { return fmt::format("Level {}", level); }

}  // namespace UI
