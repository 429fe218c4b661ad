/*
 * Runs the platform's thread dispatcher against a frame loop that the tests drive by hand: they
 * dispatch work, let frames or game time pass, and read the outcome from the returned task. The
 * fixture holds the dispatcher through its interface, so a test can destroy it midway and still
 * read its task.
 */
#include <thread>

#include "Runtime/Core/Threading/PlatformThreading.h"
#include "engine/java/JavaBridge.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "tests/support/EngineTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using Engine::JavaThreadAttachment;
using Engine::MainThread;

class ThreadingTest : public EngineTest {
 protected:
  std::unique_ptr<IPlatformThreading> threading = std::make_unique<PlatformThreading>();
};

TEST_F(ThreadingTest, WorkForTheMainThreadRunsAtOnceThereAndInTheNextFrameFromElsewhere) {
  EXPECT_TRUE(threading->Dispatch(MainThread::IsCurrent).Result());

  // Optional because the task exists only once the worker has dispatched; join makes the
  // assignment complete before it is read here.
  std::optional<Task<bool>> fromWorker;
  std::thread([&] { fromWorker = threading->Dispatch(MainThread::IsCurrent); }).join();
  EXPECT_FALSE(fromWorker->IsCompleted());
  RunFrames();
  EXPECT_TRUE(fromWorker->Result());
}

TEST_F(ThreadingTest, OnlyAWorkerIsAttachedToJava) {
  const auto attachedOn = [this](ThreadType thread, bool native) {
    const auto task =
        threading->Dispatch(JavaThreadAttachment::IsCurrentThreadAttached, DispatchOptions{thread, native});
    RunFrames();
    return task.Result();
  };

  EXPECT_TRUE(attachedOn(ThreadType::Background, true));
  EXPECT_FALSE(attachedOn(ThreadType::Background, false));
  EXPECT_FALSE(attachedOn(ThreadType::Main, true));
}

TEST_F(ThreadingTest, ADelayedDispatchWaitsInGameTimeAndOutlivesTheDispatcher) {
  // At half speed 2000 ms of game time take 4 s, so the task is open after 3.9 s and done 0.1 s
  // later.
  Engine::Time::Current().Scale = 0.5f;
  const auto task = threading->DispatchAfter(2000, [] { return 7; });
  threading.reset();

  RunFor(3.9s);
  EXPECT_FALSE(task.IsCompleted());
  RunFor(0.1s);
  EXPECT_EQ(task.Result(), 7);
}

TEST_F(ThreadingTest, FailuresEndTheTaskAndRefusedWorkNeverRuns) {
  std::stop_source cancellation;
  // Stopped before the dispatch, so the token is already cancelled when the work is offered.
  cancellation.request_stop();
  const auto never = [] { ADD_FAILURE(); };

  EXPECT_THROW(threading->Dispatch([] { throw std::domain_error(""); }).Result(), std::domain_error);
  EXPECT_THROW(threading->Dispatch(never, {}, cancellation.get_token()).Result(), Engine::OperationCanceled);
  EXPECT_THROW(threading->Dispatch(never, DispatchOptions{ThreadType(2)}).Result(), std::out_of_range);
}

}  // namespace
}  // namespace Corvana::Platform
