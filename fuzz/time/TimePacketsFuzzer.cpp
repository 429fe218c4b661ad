// What the time servers answer: "ntp" and an SNTP packet, over real UDP on loopback, or "http" and the body of the
// time endpoint's answer. Trusted time takes whichever answer gives a time, and must then still tell one.

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "API/SafeDateTime/SafeDateTime.h"
#include "Runtime/Services/SafeDateTime/NtpClock.h"
#include "fuzz/support/Fuzzing.h"
#include "tests/support/NtpServer.h"

namespace {

using Corvana::Services::SafeDateTime;
using namespace std::chrono_literals;

/// What the packet of a time server that gives no time looks like.
const Testing::NtpServer::Packet Silent(Corvana::Services::DateTime::SntpClient::PacketSize);

struct Machine {
  Testing::NtpServer Server;
  Fuzzing::Headless Engine{Engine::DeploymentSettings::Bundled().OverriddenBy(
      fmt::format(R"({{"NtpServers": ["127.0.0.1"], "NtpPort": {}}})", Server.Port()))};
  std::atomic<bool> NtpAnswered = false;

  Machine() {
    auto& ntp = dynamic_cast<Corvana::Services::DateTime::Clock::NtpClock&>(SafeDateTime::NtpClock());
    ntp.OnFinishSync = [this](const auto&) { NtpAnswered = true; };
    Engine.RunFrames();
  }

  /// The answer comes in real time, on the client's thread.
  void WaitForNtp() {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!NtpAnswered) {
      if (std::chrono::steady_clock::now() > deadline) Fuzzing::FailHarness("The time server's answer was not heard.");
      std::this_thread::yield();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  const auto [kind, answer] = Fuzzing::SelectByFirstLine(Fuzzing::TextOf(data, size));
  const bool isNtp = kind == "ntp";
  if (!isNtp && kind != "http") return 0;

  machine.Server.AnswerWith(isNtp ? Testing::NtpServer::Packet(answer.begin(), answer.end()) : Silent);
  machine.Engine.BackEnd.Answer = isNtp ? Engine::WebResponse::ConnectionFailed("Nobody answers.")
                                        : Engine::WebResponse::Answered(200, std::string(answer));
  std::ignore = Corvana::Services::DateTime::SntpClient::ReadAnswer(
      std::span(reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()), machine.Engine.Host.UtcNow());

  machine.NtpAnswered = false;
  SafeDateTime::SyncClock();
  machine.WaitForNtp();
  machine.Engine.RunFrames(2);
  std::ignore = SafeDateTime::UtcNow().ToRoundTripString();
  machine.Engine.Host.MoveClock(std::chrono::hours(1));
  SafeDateTime::CheckTime();
  std::ignore = SafeDateTime::UtcNow().ToString();
  return 0;
}
