#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Application.h"
#include "engine/web/WebClient.h"
#include "tests/support/FakeHost.h"
#include "tests/support/base/Disk.h"

// What the fuzzers share. A fault that the sanitizers don't see themselves ends the process through FailHarness, so
// that libFuzzer keeps the input.
namespace Fuzzing {

[[nodiscard]] inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// An input whose first line names what the rest is, so that one harness can feed several readers of the same kind.
struct Selected {
  std::string_view Name;
  std::string_view Rest;
};
[[nodiscard]] Selected SelectByFirstLine(std::string_view input);

/// Says what broke, and aborts.
[[noreturn]] void FailHarness(std::string_view what);

/// Keeps the console quiet while it lives, and fails the harness on an exception that a loop had to catch (nothing from
/// outside may get that far) and on a log line that holds a raw control byte.
class QuietConsole {
 public:
  QuietConsole();
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  Base::Subscription redirection;
  Base::Subscription unhandled;
};

/// Every server at once: it answers each request with the same answer, and keeps the requests.
class AnsweringBackEnd {
 public:
  Engine::WebResponse Answer = Engine::WebResponse::ConnectionFailed("Nobody answers.");
  std::vector<Engine::WebRequest> Requests;

  /// For one run of the engine; this object must outlive it.
  [[nodiscard]] std::unique_ptr<Engine::IWebTransport> Connect();
};

/// The real engine without a window, on a clock that the harness steps.
class Headless {
 public:
  explicit Headless(Engine::DeploymentSettings settings = Engine::DeploymentSettings::Bundled(),
                    std::string launchUrl = {});
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;
  ~Headless();

  /// Quits, and starts the engine again on the same data folder, as the next run of the application.
  void Restart();

  /// Each frame waits for the workers first, and moves the machine's clocks by 20 ms.
  void RunFrames(int count = 1);

  QuietConsole Console;
  Testing::TemporaryFolder DataFolder;
  Testing::FakeHost Host;
  Engine::Publication<Engine::Host> HostPublication{Host};
  AnsweringBackEnd BackEnd;

  /// The engine, which runs from the constructor to the destructor.
  [[nodiscard]] Engine::Application& Application();

 private:
  std::optional<Engine::Application> application;
  Engine::ApplicationInfo info;
};

}  // namespace Fuzzing
