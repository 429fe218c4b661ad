#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace UI {

/// A question or a message. A view is built once and shown again and again.
class PopupView : public Engine::Component {
 public:
  /// Its kind, as the log and analytics call it.
  [[nodiscard]] const std::string& Name() const { return name; }

  /// Completes with the first answer.
  Engine::Task<bool> Show(const Engine::Job& setupCallback);

  /// An unanswered popup reads as no.
  void Hide();
  /// Whether its last showing ended with the player's answer, rather than being hidden.
  [[nodiscard]] bool WasAnswered() const { return wasAnswered; }

  void OnAccept() { Answer(true); }
  void OnCancel() { Answer(false); }

 protected:
  explicit PopupView(std::string_view name) : name(name) {}

 private:
  void Answer(bool result);
  void Complete(bool result);

  std::string name;
  std::optional<Engine::CompletionSource<bool>> completionSource;
  bool wasAnswered = false;
};

}  // namespace UI
