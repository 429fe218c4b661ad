#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Basics.h"
#include "engine/graphics/Painter.h"
#include "engine/host/Host.h"

namespace Engine {
class Application;
}

namespace Engine::Sdl {

/// The host of an application that runs on a desktop.
class DesktopHost : public Host {
 private:
  void Open(const std::string& url) override;
  void PutOnClipboard(const std::string& text) override;
};

/// There is no display to open a window or a box on.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Tells the player of an error in a box of the desktop's, and waits until it is closed. When the box can't be shown,
/// returns the reason.
[[nodiscard]] std::optional<std::string> ShowError(const std::string& title, const std::string& message);

/// A resizable portrait window that drives the application in real time.
class Window {
 public:
  /// Throws NoDisplay when there is no display, and std::runtime_error when the window can't be opened.
  Window(Application& application, const Sprite& icon);
  ~Window();

  /// Takes the desktop's events, runs a frame of that length, and draws it.
  void ShowFrame(Seconds elapsed);

  /// Until the window is closed, or a signal asks to quit.
  void Run();

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Engine::Sdl
