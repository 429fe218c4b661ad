/*
 * Runs the real engine for a harness and turns faults that would go unnoticed into aborts.
 * Headless starts the application on a temporary folder and gives it a transport from
 * AnsweringBackEnd, which records each request and answers it on the spot. QuietConsole watches
 * the log and the unhandled exceptions meanwhile, and reports through FailHarness.
 */
#include "fuzz/support/Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/Console.h"

namespace Fuzzing {

using namespace std::chrono_literals;

// Both views point into the input, which must outlive them. "ntp\nabc" gives "ntp" and "abc";
// without a line break the whole input is the name and the rest is empty.
Selected SelectByFirstLine(std::string_view input) {
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos) return {input, {}};
  return {input.substr(0, end), input.substr(end + 1)};
}

void FailHarness(std::string_view what) {
  // The precision bounds the print, since a view need not end in a null character.
  std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

QuietConsole::QuietConsole()
    : redirection(Base::Console::Redirect([](Base::Console::Severity, std::string_view entry) {
        // Whatever an input holds, the log shows it escaped: an entry breaks lines only where its own text does.
        const bool isRaw = std::ranges::any_of(entry, [](char letter) {
          // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a
          // control byte.
          const auto byte = static_cast<unsigned char>(letter);
          return (byte < 0x20 && letter != '\n') || byte == 0x7F;
        });
        if (isRaw) FailHarness("A log line holds a raw control byte.");
      })),
      unhandled(Base::Console::UnhandledException().Subscribe([](const std::exception_ptr& exception) {
        FailHarness("Unhandled exception: " + Base::MessageOf(exception));
      })) {}

std::unique_ptr<Engine::IWebTransport> AnsweringBackEnd::Connect() {
  class Transport final : public Engine::IWebTransport {
   public:
    explicit Transport(AnsweringBackEnd& backEnd) : backEnd(backEnd) {}

    void Send(Engine::WebRequest request, Completion completion) override {
      // A harness that reads them clears them; the others must not grow for ever.
      if (backEnd.Requests.size() >= 256) backEnd.Requests.clear();
      backEnd.Requests.push_back(std::move(request));
      // Completes inside Send, so the answer must be set before the engine asks.
      completion(backEnd.Answer);
    }

   private:
    AnsweringBackEnd& backEnd;
  };
  return std::make_unique<Transport>(*this);
}

Headless::Headless(Engine::DeploymentSettings settings, std::string launchUrl)
    : info{.ProductName = "Fuzz",
           .BundleId = "com.example.fuzz",
           .Version = "1.2.3",
           .DataFolder = DataFolder.Path(),
           .Settings = std::move(settings),
           .LaunchUrl = std::move(launchUrl)} {
  Restart();
}

void Headless::Restart() {
  application.reset();
  application.emplace(info, BackEnd.Connect());
}

// The info is declared after the application and would be destroyed first, so the engine is ended
// here while all the members still exist.
Headless::~Headless() { application.reset(); }

Engine::Application& Headless::Application() {
  return *application;  // NOLINT(bugprone-unchecked-optional-access): Restart starts it again or throws.
}

void Headless::RunFrames(int count) {
  constexpr Engine::Seconds FrameTime = 20ms;
  for (int frame = 0; frame < count; ++frame) Testing::RunSteppedFrame(Application(), Host, FrameTime);
}

}  // namespace Fuzzing
