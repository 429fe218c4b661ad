#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Ambient.h"
#include "engine/Basics.h"
#include "engine/storage/DeploymentSettings.h"

namespace Engine {

class IPainter;
class IWebTransport;

/// What the application takes itself to run on. A desktop stands in for an Android phone.
enum class RuntimePlatform { Android, IPhone, Editor };

struct ApplicationInfo {
  std::string ProductName{};
  std::string BundleId{};
  std::string Version{};
  RuntimePlatform Platform = RuntimePlatform::Android;
  /// The persistent data path. Without one nothing is stored.
  std::optional<std::filesystem::path> DataFolder{};
  DeploymentSettings Settings;
  /// The link that the application was launched through; empty when it was not launched through one.
  std::string LaunchUrl{};
};

/// The running engine: it owns the services and runs the frames. It has no clock and no window of its own; whoever
/// calls RunFrame says how much time has passed. The thread that creates it is the main thread, and a Host must outlive
/// it.
class Application final : public Ambient<Application> {
 public:
  /// Creates the data folder. Throws std::runtime_error when it can't be used, or when another process is using it.
  Application(ApplicationInfo info, std::unique_ptr<IWebTransport> transport);
  ~Application();

  // Raised on the main thread.
  Base::Event<bool> PauseChanged;
  Base::Event<bool> FocusChanged;
  /// While every scene still stands.
  Base::Event<> Quitting;
  /// With the link's URL, when the running application is opened through a link.
  Base::Event<const std::string&> LinkOpened;

  [[nodiscard]] const ApplicationInfo& Info() const { return info; }

  /// Runs, in order: posted jobs, input, fixed steps, updates, timed calls, tweens, late updates, layout, the save.
  void RunFrame(Seconds elapsed);
  void Draw(IPainter& painter);

  /// In the background only posted jobs and real-time calls run, so that requests still end.
  [[nodiscard]] bool IsPaused() const { return isPaused; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// As following a link on a phone does while the application runs. Any thread may call this; LinkOpened is raised at
  /// the start of the next frame.
  void OpenThroughLink(std::string url);

  /// Destroys the scenes, waits for the workers and saves; what is still pending is dropped. Not from inside a frame.
  void Quit();
  [[nodiscard]] bool IsQuitting() const { return hasQuit; }

 private:
  struct Services;

  void RunGameTime(Seconds elapsed);

  ApplicationInfo info;
  std::unique_ptr<Services> services;
  bool isPaused = false;
  bool isFocused = true;
  bool hasQuit = false;
  /// Last, so that the application is reachable only while it stands whole.
  Publication<Application> publication{*this};
};

}  // namespace Engine
