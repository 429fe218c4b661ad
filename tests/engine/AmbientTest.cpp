/*
 * Checks that a service derived from Ambient can be reached only between the end of its
 * construction and the start of its destruction. Published builds the service and makes it
 * reachable, and a pin taken on another thread holds back its destruction. The first two tests
 * watch this through a probe that writes what it sees into notes that outlive it. The last one
 * builds and ends a whole Application again and again while other threads call its services.
 */
#include <atomic>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Ambient.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/web/WebClient.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// These stand outside the probe so that they can be read after it is gone, and are atomic because
// one thread may destroy the probe while another polls.
struct Notes {
  std::atomic<bool> WasFoundWhileBuilt = false;
  std::atomic<bool> WasFoundWhileDestroyed = false;
  std::atomic<bool> IsDestroyed = false;
};

/// A service that notes whether anyone reaching for it would have found it while it was built and destroyed.
class Probe : public Ambient<Probe> {
 public:
  explicit Probe(Notes& notes) : notes(notes) { notes.WasFoundWhileBuilt = CurrentOrNull() != nullptr; }
  ~Probe() {
    notes.WasFoundWhileDestroyed = CurrentOrNull() != nullptr;
    notes.IsDestroyed = true;
  }

 private:
  Notes& notes;
};

TEST(AmbientTest, AServiceIsReachableOnlyWhileItStandsWhole) {
  Notes notes;
  std::optional<Published<Probe>> published(std::in_place, notes);
  EXPECT_FALSE(notes.WasFoundWhileBuilt);
  EXPECT_EQ(&Probe::Current(), &**published);

  Notes refusedNotes;
  // The refused probe has notes of its own, so its destruction can be told from that of the
  // published one.
  EXPECT_THROW(Published<Probe>{refusedNotes}, std::logic_error);
  EXPECT_TRUE(refusedNotes.IsDestroyed);
  EXPECT_EQ(&Probe::Current(), &**published) << "A refused second one withdrew the first.";

  published.reset();
  EXPECT_FALSE(notes.WasFoundWhileDestroyed);
  EXPECT_EQ(Probe::CurrentOrNull(), nullptr);
  EXPECT_FALSE(Probe::PinOrNull());
  EXPECT_THROW((void)Probe::Pin(), std::logic_error);
}

TEST(AmbientTest, AWithdrawalWaitsForTheCallsThatOtherThreadsHavePinned) {
  Notes notes;
  std::optional<Published<Probe>> published(std::in_place, notes);

  std::optional<Probe::Pinned> pinned(Probe::Pin());
  // The reset waits for the pin, so it needs a thread of its own: here it would block the thread
  // that has to release the pin.
  std::jthread dropping([&] { published.reset(); });
  while (Probe::CurrentOrNull()) std::this_thread::yield();

  EXPECT_FALSE(Probe::PinOrNull()) << "A service that is being withdrawn was pinned anew.";
  // This gives the other thread up to 1000 chances to destroy the service too early; when the pin
  // holds, the loop runs to its end.
  for (int look = 0; look < 1000 && !notes.IsDestroyed; ++look) std::this_thread::yield();
  EXPECT_FALSE(notes.IsDestroyed) << "The service was destroyed under a pinned call.";
  // The pin has to go before the join, or both threads would wait for each other.
  pinned.reset();
  dropping.join();
  EXPECT_TRUE(notes.IsDestroyed);
}

class NoNetwork final : public IWebTransport {
 public:
  void Send(WebRequest /*request*/, Completion completion) override {
    completion(WebResponse::ConnectionFailed("There is no network here."));
  }
};

/// What the native real-time client, the transport and the device do from their own threads.
void CallEveryAnyThreadService(int round) {
  MainThread::Post([] {});
  // Each pin lasts for its own if statement, and an empty one means that the service is not there
  // now, so the call is skipped.
  if (const auto scheduler = Scheduler::PinOrNull()) {
    scheduler->GameTime.After(1s, [] {});
    scheduler->RealTime.After(0s, [] {});
  }
  if (const auto stored = StoredSettings::PinOrNull()) {
    stored->Set("Round", round);
    (void)stored->GetText("Text");
    (void)stored->GetInteger("Round");
  }
  if (const auto pool = WorkerPool::PinOrNull()) pool->Post([] {});
  if (const auto host = Host::PinOrNull()) (void)host->UtcNow();
}

TEST(AmbientTest, ThreadsThatCallTheAnyThreadServicesFindThemWholeOrNotAtAllWhileTheEngineComesAndGoes) {
  constexpr int Callers = 4;
  constexpr int Rounds = 200;
  std::atomic<bool> isDone = false;
  std::atomic<int> calls = 0;
  // Four callers and this thread make five arrivals, so the calls begin just as the first round
  // does.
  std::latch started(Callers + 1);
  std::vector<std::jthread> callers;
  for (int caller = 0; caller < Callers; ++caller) {
    callers.emplace_back([&] {
      started.arrive_and_wait();
      for (int round = 0; !isDone; ++round) {
        CallEveryAnyThreadService(round);
        ++calls;
      }
    });
  }

  const ApplicationInfo info{.ProductName = "Test",
                             .BundleId = "com.example.test",
                             .Version = "1.2.3",
                             .Settings = DeploymentSettings::Bundled()};
  started.arrive_and_wait();
  for (int round = 0; round < Rounds; ++round) {
    // Declared before the application, so the host is destroyed after it.
    const Published<Host> host;
    Application application(info, std::make_unique<NoNetwork>());
    application.RunFrame(20ms);
    // Even rounds quit first and odd ones leave the ending to the destructor, so both ways run 100
    // times.
    if (round % 2 == 0) application.Quit();
  }
  // The flag must be set before the clear, which joins threads that loop until they see it.
  isDone = true;
  callers.clear();

  EXPECT_GT(calls, 0);
  EXPECT_EQ(Application::CurrentOrNull(), nullptr);
  EXPECT_EQ(StoredSettings::CurrentOrNull(), nullptr);
}

}  // namespace
}  // namespace Engine
