// Measures the real application in its window, and leaves in the folder where it drew sprites, for bare_window.
// Usage: game_window FOLDER [--silent-server | --levels COUNT], COUNT the levels played after level 30 (200 by default)

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "app/Crosstown.h"
#include "bench/window/Figures.h"
#include "device/Phone.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "engine/sdl/Window.h"
#include "engine/web/CurlTransport.h"
#include "game/tools/GameplayBot.h"
#include "shell/flow/MetagameBus.h"
#include "shell/startup/Running.h"
#include "tests/support/RecordingPainter.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr Seconds FrameTime = 1.0s / 60;
constexpr int CrowdedLevel = 30;

// Looks for the name in the scene's tree, nothing more; the loops below use it to tell which
// screen has been reached.
bool IsShown(std::string_view name) { return World::Current().Root().Find(name) != nullptr; }

/// A line for each sprite on the screen: its bounds, as fractions of the screen.
void SaveSprites(const std::filesystem::path& file) {
  Testing::RecordingPainter painter;
  Application::Current().Draw(painter);
  std::ofstream lines(file);
  for (const auto& item : painter.Items) {
    // The corners start swapped, so the first vertex sets both. An item without vertices keeps a
    // size of -1 and is skipped below.
    Vector2 low(1);
    Vector2 high(0);
    for (const Vertex& vertex : item.Vertices) {
      // Clamping cuts an item at the screen's edge: from -0.2 to 0.3 becomes 0 to 0.3. One wholly
      // outside collapses to no width or no height and is not written.
      const Vector2 point = glm::clamp(vertex.Position / Screen::PhoneSize, 0.0f, 1.0f);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    const Vector2 size = high - low;
    if (size.x > 0 && size.y > 0) lines << low.x << ' ' << low.y << ' ' << size.x << ' ' << size.y << '\n';
  }
}

void StartLevel(Sdl::Window& window, int number) {
  App::Player().GoToLevel(number);
  // The task is not awaited. The frames shown below carry the game on until the level's item bar
  // exists.
  Metagame::MetagameBus::PlayCurrentLevel().Forget();
  while (!IsShown("ItemBar")) window.ShowFrame(FrameTime);
}

/// The bot plays and every popup is accepted. One frame in two seconds of play is drawn.
void FinishLevel(Sdl::Window& window) {
  App::Player().AddCoins(10'000);
  World::Current().Root().GetInChildren<Traffic::GameplayBot>()->Play();
  while (!IsShown("Play")) {
    // Nine frames here and the drawn one below, at 200 ms each, make the two seconds.
    for (int frame = 0; frame < 9; ++frame) Application::Current().RunFrame(200ms);
    window.ShowFrame(200ms);
    // Accepts one popup at most in a pass; if another is open, a later pass finds it.
    if (auto* popup = World::Current().Root().GetInChildren<UI::PopupView>()) popup->OnAccept();
  }
}

void MeasurePlay(Sdl::Window& window, const std::filesystem::path& folder, int levels) {
  // Printed before any other work, which would otherwise count as start time.
  Figures::Print("start_ms", Figures::MillisecondsSinceLaunch());
  SaveSprites(folder / "home");

  StartLevel(window, CrowdedLevel);
  Figures::Print("frame_ms", Figures::MedianFrame([&] { window.ShowFrame(FrameTime); }));
  Figures::Print("memory_mb", Figures::ResidentMegabytes());
  // Saved after the measurements, so recording adds nothing to them, and before the bot starts to
  // change the level. The bare window draws "home" first and times "level".
  SaveSprites(folder / "level");
  FinishLevel(window);

  for (int level = 1; level <= levels; ++level) {
    StartLevel(window, level);
    FinishLevel(window);
    // With 200 levels this prints after 50, 100, 150 and 200, which shows whether memory keeps
    // growing.
    if (level % 50 == 0) {
      Figures::Print(("memory_mb_after_" + std::to_string(level)).c_str(), Figures::ResidentMegabytes());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return EXIT_FAILURE;
  const std::filesystem::path folder = argv[1];
  const std::string_view option = argc > 2 ? argv[2] : "";
  const bool hasSilentServer = option == "--silent-server";
  constexpr int AllLevels = 200;
  // "--levels" without a count falls back to the default, and a count that is no number makes
  // std::stoi throw.
  const int levels = option == "--levels" && argc > 3 ? std::stoi(argv[3]) : AllLevels;

  // It takes connections, and never reads from them.
  asio::io_context sockets;
  // Port 0 lets the system choose a free one. The system completes connections to a listening
  // socket even though nothing here accepts them.
  const asio::ip::tcp::acceptor server(sockets, {asio::ip::address_v4::loopback(), 0});
  CurlOptions network;
  if (hasSilentServer) network.ConnectTo = {"::127.0.0.1:" + std::to_string(server.local_endpoint().port())};

  const Published<Sdl::DesktopHost> host;
  Application application(App::DescribeApplication(folder / "data", DeploymentSettings::Bundled()),
                          MakeCurlTransport(network));
  const Device::Phone phone;
  Sdl::Window window(application, {"art/ui/emblem.svg"});
  App::Launch();
  while (!IsShown("Play") || IsShown("Splash")) window.ShowFrame(FrameTime);

  if (hasSilentServer) {
    // The times come sorted, so the last is the longest of the 300 updates. They are run without
    // the window.
    Figures::Print("longest_update_ms_with_a_silent_server",
                   Figures::TimeFrames([&] { application.RunFrame(FrameTime); }).back());
  } else {
    MeasurePlay(window, folder, levels);
  }
  application.Quit();
}
