#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widgets.h"
#include "shell/popups/PopupView.h"

// The kinds of popup.
namespace UI {

class GenericPopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "GenericPopup";

  GenericPopup(Engine::Text& titleLabel, Engine::Text& messageLabel, Engine::Text& buttonAcceptLabel,
               Engine::Text& buttonCancelLabel)
      : PopupView(Kind),
        titleLabel(titleLabel),
        messageLabel(messageLabel),
        buttonAcceptLabel(buttonAcceptLabel),
        buttonCancelLabel(buttonCancelLabel) {}

  /// A button without a text is hidden.
  void Setup(std::string_view title, std::string_view message, std::string_view confirmText,
             std::string_view cancelText);

 private:
  Engine::Text& titleLabel;
  Engine::Text& messageLabel;
  Engine::Text& buttonAcceptLabel;
  Engine::Text& buttonCancelLabel;
};

class ContinuePopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "ContinuePopup";

  ContinuePopup(Engine::Text& messageLabel, Engine::Text& buttonLabel)
      : PopupView(Kind), messageLabel(messageLabel), buttonLabel(buttonLabel) {}

  /// The button is disabled when the player can't pay.
  void Setup(std::string_view message, int cost);

 private:
  Engine::Text& messageLabel;
  Engine::Text& buttonLabel;
};

class LostPopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "LostPopup";

  LostPopup(Engine::Text& titleLabel, Engine::Text& buttonLabel)
      : PopupView(Kind), titleLabel(titleLabel), buttonLabel(buttonLabel) {}

  /// The button is disabled when no life is left.
  void Setup(std::string_view title);

 private:
  Engine::Text& titleLabel;
  Engine::Text& buttonLabel;
};

class WonPopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "WonPopup";

  WonPopup(Engine::Text& titleLabel, Engine::Text& messageLabel)
      : PopupView(Kind), titleLabel(titleLabel), messageLabel(messageLabel) {}

  void Setup(std::string_view title, int coins);

 private:
  Engine::Text& titleLabel;
  Engine::Text& messageLabel;
};

class PregamePopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "PregamePopup";

  explicit PregamePopup(Engine::Text& titleLabel) : PopupView(Kind), titleLabel(titleLabel) {}

  void Setup(std::string_view title) { titleLabel.Content = title; }

 private:
  Engine::Text& titleLabel;
};

class QuitPopup : public PopupView {
 public:
  static constexpr std::string_view Kind = "QuitPopup";

  QuitPopup() : PopupView(Kind) {}
};

/// A GenericPopup with one button, in its turn.
Engine::Task<bool> Tell(std::string title, std::string message, std::string confirmText = "OK");

/// A GenericPopup with "Yes" and "No", refused while another popup is up.
Engine::Task<bool> Ask(std::string_view title, std::string_view message);

/// Stands a level that is under way still until the popup is answered, so that the level can't end unseen behind it.
Engine::Task<bool> OverTheLevel(Engine::Task<bool> popup);

[[nodiscard]] std::string LevelTitle(int level);

}  // namespace UI
