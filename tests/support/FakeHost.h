#pragma once

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "base/Mutex.h"
#include "engine/Basics.h"
#include "engine/host/Host.h"

namespace Engine {
class Application;
}

namespace Testing {

/// A machine whose clock moves only when it is told to, and whose randomness is the same in every run.
class FakeHost : public Engine::Host {
 public:
  std::atomic<std::chrono::minutes> UtcOffset{};
  std::vector<std::string> OpenedUrls;
  /// Each text put on the clipboard, the last one on top.
  std::vector<std::string> ClipboardTexts;

  /// Somebody setting the wall clock: the uptime stays.
  void SetClock(Base::DateTime now) { unixTime = now.UnixTime(); }
  void MoveClock(Base::TimeSpan span) { unixTime = unixTime.load() + span; }

  /// Time passing, which both clocks show.
  void PassTime(Base::TimeSpan span) {
    MoveClock(span);
    uptime = uptime.load() + span;
  }

  [[nodiscard]] Base::DateTime UtcNow() const override { return Base::DateTime::FromUnixTime(unixTime); }
  [[nodiscard]] Base::TimeSpan Uptime() const override { return uptime; }
  [[nodiscard]] std::chrono::minutes UtcOffsetAt(Base::DateTime) const override { return UtcOffset; }

  void FillRandom(std::span<std::uint8_t> bytes) override {
    const Base::MutexLock lock(mutex);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  }

 private:
  void Open(const std::string& url) override { OpenedUrls.push_back(url); }
  void PutOnClipboard(const std::string& text) override { ClipboardTexts.push_back(text); }

  std::atomic<Base::TimeSpan> unixTime = Base::DateTime::Utc({2024, 3, 5, 7, 8, 9}).UnixTime();
  std::atomic<Base::TimeSpan> uptime{std::chrono::hours(5)};
  Base::Mutex mutex;
  std::mt19937 random;
};

/// One frame on a clock that the caller steps. The workers finish first, so that every run sees the same frames, and
/// the machine's clocks move with the frame.
void RunSteppedFrame(Engine::Application& application, FakeHost& host, Engine::Seconds frameTime);

}  // namespace Testing
