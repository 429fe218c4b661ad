#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/popups/PopupView.h"

namespace UI {

/// Shows one popup at a time.
class PopupManager : public Engine::Component {
 public:
  explicit PopupManager(std::vector<PopupView*> popups) : popups(std::move(popups)) {}

  /// While another is shown the request is refused, which reads as no. With `autoDismiss` the view is gone before the
  /// caller resumes. Fails when there is no view of the kind.
  template <std::derived_from<PopupView> T>
  Engine::Task<bool> ShowPopup(std::function<void(T&)> setupCallback = {}, bool autoDismiss = true) {
    const auto setup = [setupCallback = std::move(setupCallback)](PopupView& view) {
      if (setupCallback) setupCallback(dynamic_cast<T&>(view));
    };
    return Show(T::Kind, setup, autoDismiss);
  }

  /// A popup of another kind stays.
  template <std::derived_from<PopupView> T>
  void DismissPopup() {
    Dismiss(T::Kind);
  }

  void DismissCurrentPopup();

 private:
  void OnCreate() override;

  Engine::Task<bool> Show(std::string_view kind, std::function<void(PopupView&)> setup, bool autoDismiss);
  void Dismiss(std::string_view kind);

  std::vector<PopupView*> popups;
  PopupView* currentPopup = nullptr;
};

}  // namespace UI
