#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/popups/PopupView.h"

namespace UI {

/// Shows one popup at a time. A question that the player's tap asks is refused while another popup is up; what must
/// reach the player (an outcome, a payment, the end of a level) waits its turn instead.
class PopupManager : public Engine::Component {
 public:
  explicit PopupManager(std::vector<PopupView*> popups) : popups(std::move(popups)) {}

  /// While another is shown the request is refused, which reads as no. With `autoDismiss` the view is gone before the
  /// caller resumes. Fails when there is no view of the kind.
  template <std::derived_from<PopupView> T>
  Engine::Task<bool> ShowPopup(std::function<void(T&)> setupCallback = {}, bool autoDismiss = true) {
    return Show(T::Kind, Erased(std::move(setupCallback)), autoDismiss);
  }

  /// Waits for the popup that is up and for those that waited before, then shows this one, at a frame when none is up,
  /// so that a flow that shows its next popup at once keeps its place. It is told until the player answers it:
  /// dismissed unanswered, it is the first to be shown again. The view is gone before the caller resumes.
  template <std::derived_from<PopupView> T>
  Engine::Task<bool> ShowInTurn(std::function<void(T&)> setupCallback = {}) {
    return ShowInTurn(std::string(T::Kind), Erased(std::move(setupCallback)));
  }

  /// A popup of another kind stays.
  template <std::derived_from<PopupView> T>
  void DismissPopup() {
    Dismiss(T::Kind);
  }

  void DismissCurrentPopup();

 private:
  template <class T>
  static std::function<void(PopupView&)> Erased(std::function<void(T&)> setupCallback) {
    return [setupCallback = std::move(setupCallback)](PopupView& view) {
      if (setupCallback) setupCallback(dynamic_cast<T&>(view));
    };
  }

  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

  Engine::Task<bool> Show(std::string_view kind, std::function<void(PopupView&)> setup, bool autoDismiss);
  Engine::Task<bool> ShowInTurn(std::string kind, std::function<void(PopupView&)> setup);
  void Dismiss(std::string_view kind);
  [[nodiscard]] PopupView& ViewOf(std::string_view kind) const;

  std::vector<PopupView*> popups;
  PopupView* currentPopup = nullptr;
  /// Those waiting for their turn, the first first.
  std::deque<Engine::CompletionSource<>> line;
};

}  // namespace UI
