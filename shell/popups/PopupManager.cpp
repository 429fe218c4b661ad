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

Task<bool> PopupManager::Show(std::string_view kind, std::function<void(PopupView&)> setup, bool autoDismiss) {
  if (currentPopup) {
    Base::Console::Error("Already showing a popup {} when trying to present {}", currentPopup->Name(), kind);
    co_return false;
  }
  const auto view = std::ranges::find(popups, kind, &PopupView::Name);
  if (view == popups.end()) throw std::logic_error(fmt::format("The scene has no {}.", kind));

  currentPopup = *view;
  const bool answer = co_await currentPopup->Show([&] { setup(**view); });
  if (autoDismiss) Dismiss(kind);
  co_return answer;
}

void PopupManager::Dismiss(std::string_view kind) {
  if (currentPopup && currentPopup->Name() != kind) {
    Base::Console::Error("Trying to dismiss a popup {} when {} is currently presented.", kind, currentPopup->Name());
  } else {
    DismissCurrentPopup();
  }
}

}  // namespace UI
