#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Crosstown.h"
#include "base/Console.h"
#include "device/Phone.h"
#include "engine/host/QuitSignals.h"
#include "engine/sdl/Window.h"
#include "engine/web/CurlTransport.h"

namespace {

constexpr int BadUsage = 2;

/// Everything that the user chose, read and checked before anything starts.
struct Setup {
  explicit Setup(const App::Options& options)
      : Info(App::DescribeApplication(options.DataFolder ? *options.DataFolder : App::DefaultDataFolder(),
                                      ReadSettings(options))),
        Network(Engine::CurlOptions::From(Info.Settings)) {}

  static Engine::DeploymentSettings ReadSettings(const App::Options& options) {
    const auto bundled = Engine::DeploymentSettings::Bundled();
    return options.SettingsFile ? bundled.OverriddenByFile(*options.SettingsFile) : bundled;
  }

  Engine::ApplicationInfo Info;
  Engine::CurlOptions Network;
};

void Play(const Setup& setup) {
  Engine::Sdl::DesktopHost host;
  Engine::Application application(setup.Info, Engine::MakeCurlTransport(setup.Network));
  const Device::Phone phone;
  Engine::Sdl::Window window(application, {"art/ui/emblem.svg"});
  App::Launch();
  window.Run();
  application.Quit();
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

    failure = EXIT_FAILURE;
    Play(setup);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Base::Console::Write(Base::Console::Severity::Error, error.what());
    return failure;
  }
}
