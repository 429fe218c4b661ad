/*
 * Starts the program: it parses the arguments, gathers everything chosen into a Setup, and then
 * either opens a window to play or lets the bot run without one. Errors travel as exceptions to
 * main, which writes them to the log and picks the exit status by how far the start had come.
 */
#include <cstdio>
#include <cstdlib>

#include "app/BotRun.h"
#include "app/CommandLine.h"
#include "app/Crosstown.h"
#include "base/Console.h"
#include "device/Phone.h"
#include "engine/host/QuitSignals.h"
#include "engine/sdl/Window.h"
#include "engine/web/CurlTransport.h"
#include "game/scene/ConfigurationDocument.h"

namespace {

// The exit status for whatever fails before the setup is complete.
constexpr int BadUsage = 2;

/// Everything that the user chose, read and checked before anything starts.
struct Setup {
  // Network is built from Info.Settings, so Info must stay declared before it: members are
  // initialized in the order of declaration.
  explicit Setup(const App::Options& options)
      : Info(App::DescribeApplication(ChooseDataFolder(options), ReadSettings(options))),
        Network(Engine::CurlOptions::From(Info.Settings)) {
    // Opened and dropped at once, so that an exception from it comes now and not in the middle of
    // play.
    std::ignore = Device::SandboxStore::Open(Info.Settings, std::nullopt);
    if (options.ConfigFile) Configuration = App::ReadConfiguration(*options.ConfigFile);
  }

  static std::optional<std::filesystem::path> ChooseDataFolder(const App::Options& options) {
    // A bot run gets no data folder, even when --data-dir names one. It also does without the
    // environment variables that the default needs.
    if (options.BotLevels) return std::nullopt;
    return options.DataFolder ? *options.DataFolder : App::DefaultDataFolder();
  }

  static Engine::DeploymentSettings ReadSettings(const App::Options& options) {
    const auto bundled = Engine::DeploymentSettings::Bundled();
    return options.SettingsFile ? bundled.OverriddenByFile(*options.SettingsFile) : bundled;
  }

  Engine::ApplicationInfo Info;
  Engine::CurlOptions Network;
  std::optional<std::string> Configuration;
};

void Play(const Setup& setup) {
  // The order of these locals matters: they are destroyed in reverse, so the window goes before
  // the application, and the application before the host.
  const Engine::Published<Engine::Sdl::DesktopHost> host;
  Engine::Application application(setup.Info, Engine::MakeCurlTransport(setup.Network));
  const Device::Phone phone;
  Engine::Sdl::Window window(application, {"art/ui/emblem.svg"});
  App::Launch(setup.Configuration);
  window.Run();
  // Called while the window and the phone still exist.
  application.Quit();
}

void PrintLine(std::string_view line) {
  std::fputs(fmt::format("{}\n", line).c_str(), stdout);
  // Flushed line by line, so that progress shows at once even through a pipe.
  std::fflush(stdout);
}

bool LetBotPlay(const Setup& setup, Traffic::LevelRange levels) {
  const Engine::Published<Engine::Host> host;
  Engine::Application application(setup.Info, Engine::MakeCurlTransport(setup.Network));
  // Without a configuration file the bot gets an empty document, which means the bundled levels.
  return App::RunBot(levels, Traffic::ConfigurationDocument(setup.Configuration.value_or("{}")), PrintLine);
}

}  // namespace

int main(int argc, char** argv) {
  Engine::CatchQuitSignals();
  int failure = BadUsage;
  try {
    const auto request = App::ParseCommandLine({argv, argv + argc});
    if (const auto* notice = std::get_if<App::Notice>(&request)) {
      std::fputs(notice->Text.c_str(), stdout);
      return EXIT_SUCCESS;
    }
    const auto& options = std::get<App::Options>(request);
    Base::Console::SetVerbose(options.Verbose);
    const Setup setup(options);

    // From here on the arguments and files have proved usable, so a failure is no longer one of
    // usage.
    failure = EXIT_FAILURE;
    if (options.BotLevels) return LetBotPlay(setup, *options.BotLevels) ? EXIT_SUCCESS : EXIT_FAILURE;
    try {
      Play(setup);
    } catch (const Engine::Sdl::NoDisplay&) {
      throw;  // Nobody sits at a desktop to see a box.
    } catch (const std::exception& error) {
      // A player who started the game from the desktop sees no terminal.
      if (const auto failure = Engine::Sdl::ShowError("Crosstown", error.what())) {
        Base::Console::Error("The error could not be shown in a box: {}", *failure);
      }
      // Passes the original error on to the outer handler, which logs it as well.
      throw;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Passed as a finished line and not as a format, so braces in the message stay plain text.
    Base::Console::Write(Base::Console::Severity::Error, error.what());
    return failure;
  }
}
