#include "shell/popups/PopupManager.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/scene/SceneObject.h"

namespace UI {

using namespace Engine;

void PopupManager::DismissCurrentPopup() {
  // Forgotten first, because whoever waits for it may show the next one.
  if (PopupView* popup = std::exchange(currentPopup, nullptr)) popup->Hide();
}

void PopupManager::OnCreate() {
  for (const PopupView* popup : popups) popup->Object().SetActive(false);
}

void PopupManager::OnUpdate(float /*deltaTime*/) {
  // The first in line is shown once the popup before it is gone and whoever waited for that one has resumed.
  if (!currentPopup && !line.empty()) {
    const CompletionSource<> first = line.front();
    line.pop_front();
    first.TrySetResult();
  }
}

Task<bool> PopupManager::Show(std::string_view kind, std::function<void(PopupView&)> setup, bool autoDismiss) {
  if (currentPopup) {
    Base::Console::Error("Already showing a popup {} when trying to present {}", currentPopup->Name(), kind);
    co_return false;
  }
  PopupView& view = ViewOf(kind);
  currentPopup = &view;
  const bool answer = co_await view.Show([&] { setup(view); });
  if (autoDismiss) Dismiss(kind);
  co_return answer;
}

Task<bool> PopupManager::ShowInTurn(std::string kind, std::function<void(PopupView&)> setup) {
  PopupView& view = ViewOf(kind);
  for (bool isAgain = false;; isAgain = true) {
    // Hidden unanswered, it waits for a frame, so that whoever hid it can show what it hid it for.
    if (isAgain || currentPopup || !line.empty()) {
      // Only the line holds the turn, so that a line that goes unserved cancels it, and this ends with the manager.
      co_await (isAgain ? line.emplace_front() : line.emplace_back()).GetTask();
    }
    currentPopup = &view;
    const bool answer = co_await view.Show([&] { setup(view); });
    if (view.WasAnswered()) {
      Dismiss(kind);
      co_return answer;
    }
  }
}

PopupView& PopupManager::ViewOf(std::string_view kind) const {
  const auto view = std::ranges::find(popups, kind, &PopupView::Name);
  if (view == popups.end()) throw std::logic_error(fmt::format("The scene has no {}.", kind));
  return **view;
}

void PopupManager::Dismiss(std::string_view kind) {
  if (currentPopup && currentPopup->Name() != kind) {
    Base::Console::Error("Trying to dismiss a popup {} when {} is currently presented.", kind, currentPopup->Name());
  } else {
    DismissCurrentPopup();
  }
}

}  // namespace UI
