/*
 * Checks tasks, completion sources, delays, worker jobs and shutdown with coroutines that leave a
 * mark when they go on. A typical test starts a coroutine, which runs up to its first await, then
 * gives or withholds the answer and compares a trace, a shared flag or the task's result. Some
 * answers resume their waiters on the spot, others only when RunFrames or RunFor lets the main
 * loop pass, so the place of those calls among the expectations is part of what is tested. The
 * shared_ptr flags outlive the coroutine frames that copy them, and their use count tells whether
 * the frames are gone.
 */
#include <thread>

#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Async.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/web/WebClient.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

// Runs up to the await within the call, so "starts" is noted at once. It returns one more than it
// got, which lets a trace tell a direct waiter of the source from one that awaits another Note.
Task<int> Note(Trace* trace, std::string name, Task<int> awaited) {
  trace->push_back(name + " starts");
  const int value = co_await awaited;
  trace->push_back(name + " got " + std::to_string(value));
  co_return value + 1;
}

class Waiter : public Base::Owner {
 public:
  // The frame holds its own copy of wasResumed, so the pointer's use count also counts the frames
  // that are still alive.
  Task<> WaitFor(Task<> awaited, std::shared_ptr<bool> wasResumed) {
    co_await awaited;
    *wasResumed = true;
  }

  CompletionSource<> Own;
};

using TaskTest = EngineTest;

TEST_F(TaskTest, ContinuationsRunInsideTheFirstAnswerInTheOrderAttached) {
  Trace trace;
  const CompletionSource<int> source;
  const auto first = Note(&trace, "a", source.GetTask());
  Note(&trace, "b", source.GetTask()).Forget();
  Note(&trace, "c", first).Forget();

  // The answer resumes the first waiter, whose return of 2 completes its own task and resumes the
  // waiter of that task before the source's second waiter has its turn. That is why "c got 2"
  // stands before "b got 1" in the trace.
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(5));
  EXPECT_FALSE(source.TrySetCanceled());
  // This source is already answered, so both of its lines are noted within the call.
  Note(&trace, "late", source.GetTask()).Forget();

  EXPECT_THAT(trace, ElementsAre("a starts", "b starts", "c starts", "a got 1", "c got 2", "b got 1", "late starts",
                                 "late got 1"));
}

TEST_F(TaskTest, AContinuationMayDestroyTheSourceThatResumedIt) {
  using Source = std::unique_ptr<CompletionSource<int>>;
  Source source = std::make_unique<CompletionSource<int>>();
  const auto dismiss = [](Source* answered) -> Task<> {
    co_await (*answered)->GetTask();
    answered->reset();
  };
  Trace trace;
  // Attached before the caller below, so the source is already destroyed when the caller's turn
  // comes. The caller must still get the 1 and return 2.
  dismiss(&source).Forget();
  const auto caller = Note(&trace, "caller", source->GetTask());

  source->TrySetResult(1);

  EXPECT_EQ(caller.Result(), 2);
}

TEST_F(TaskTest, ACoroutineIsNotResumedIntoADestroyedOwner) {
  const auto wasResumed = std::make_shared<bool>();
  const CompletionSource<> outside;
  auto waiter = std::make_unique<Waiter>();
  const auto onOutside = waiter->WaitFor(outside.GetTask(), wasResumed);
  const auto onItsOwnMember = waiter->WaitFor(waiter->Own.GetTask(), wasResumed);

  // Destroys the member source together with its owner, so the second coroutine loses both at
  // once. The answer to the outside source then comes too late for the first.
  waiter.reset();
  outside.TrySetResult();
  RunFrames();

  EXPECT_FALSE(*wasResumed);
  EXPECT_EQ(wasResumed.use_count(), 1) << "the frames are released";
  EXPECT_THROW(onOutside.Result(), OperationCanceled);
  EXPECT_THROW(onItsOwnMember.Result(), OperationCanceled);
}

TEST_F(TaskTest, ASourceThatGoesUnansweredCancelsItsWaitersInTheNextFrame) {
  Trace trace;
  // The temporary source is gone at the end of this statement, after the coroutine has suspended
  // on its task.
  const auto waiting = Note(&trace, "a", CompletionSource<int>().GetTask());
  std::optional<CompletionSource<int>> source(std::in_place);
  const auto suspended = Note(&trace, "b", source->GetTask());

  source.reset();
  // Losing the source doesn't cancel on the spot: the waiters hear of it in a frame, not inside
  // the destructor.
  EXPECT_FALSE(suspended.IsCompleted());
  RunFrames();

  EXPECT_THROW(waiting.Result(), OperationCanceled);
  EXPECT_THROW(suspended.Result(), OperationCanceled);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyLooksAtIsReported) {
  // The message is taken by value, because the coroutine reads it after it has been suspended,
  // when a referenced argument could be gone.
  const auto fail = [](std::string message) -> Task<> {
    co_await Delay(0s);
    throw std::runtime_error(message);
  };
  fail("forgotten").Forget();
  {
    const auto watched = fail("watched");
    RunFrames();
    // Asking for the result counts as looking at the failure, so dropping the task at the end of
    // the block reports nothing.
    EXPECT_THROW(watched.Result(), std::runtime_error);
  }

  EXPECT_THAT(console.TakeErrors(), ElementsAre("Unhandled exception: forgotten"));
}

TEST_F(TaskTest, DelaysFollowTheirClocksAndTheirStopTokens) {
  std::stop_source stop;
  // At half speed one second of game time takes two real ones, while RealTimeDelay ignores the
  // scale.
  Time::Current().Scale = 0.5f;
  const auto game = Delay(1s);
  const auto real = RealTimeDelay(1s);
  const auto stopped = Delay(1s, stop.get_token());

  stop.request_stop();
  EXPECT_THROW(stopped.Result(), OperationCanceled);
  // A token that was stopped beforehand cancels the delay at once, without a frame in between.
  EXPECT_THROW(Delay(1s, stop.get_token()).Result(), OperationCanceled);

  RunFor(1s);
  EXPECT_TRUE(real.IsCompleted());
  // Stops one frame short of two real seconds, and the single frame after it must complete the
  // game delay.
  RunFor(1s - FrameTime);
  EXPECT_FALSE(game.IsCompleted());
  RunFrames();
  EXPECT_TRUE(game.IsCompleted());
}

TEST_F(TaskTest, WorkRunsOnAWorkerAndEndsOnTheMainThread) {
  std::stop_source stop;
  stop.request_stop();
  bool ranAlthoughStopped = false;
  const auto endsOnMain = [](Task<bool> work) -> Task<bool> {
    co_await work;
    co_return MainThread::IsCurrent();
  };

  const auto work = RunOnWorker([] { return MainThread::IsCurrent(); });
  // The job itself reports false because it ran on a worker. The coroutine that awaits it reports
  // true because it was resumed on the main thread.
  const auto ending = endsOnMain(work);
  const auto failing = RunOnWorker([] { throw std::out_of_range(""); });
  const auto stopped = RunOnWorker([&] { ranAlthoughStopped = true; }, stop.get_token());
  RunFrames();

  EXPECT_FALSE(work.Result());
  EXPECT_TRUE(ending.Result());
  EXPECT_THROW(failing.Result(), std::out_of_range);
  EXPECT_THROW(stopped.Result(), OperationCanceled);
  EXPECT_FALSE(ranAlthoughStopped);
}

TEST_F(TaskTest, AnAnswerFromAnotherThreadResumesTheMainThreadsWaiterThere) {
  Trace trace;
  const CompletionSource<int> source;
  Note(&trace, "a", source.GetTask()).Forget();

  std::thread([&] { source.TrySetResult(1); }).join();
  // The join guarantees that the answer has been given by now, so the missing line shows that the
  // other thread didn't resume the coroutine itself.
  EXPECT_THAT(trace, ElementsAre("a starts"));
  RunFrames();

  EXPECT_THAT(trace, ElementsAre("a starts", "a got 1"));
}

TEST_F(TaskTest, QuittingReleasesWhatIsPendingWithoutResumingIt) {
  const auto wasResumed = std::make_shared<bool>();
  // Catches the cancellation on purpose: a waiter resumed by a cancellation would then set the
  // flag just like one resumed by an answer, so a flag that stays false rules out both.
  const auto waitAndCatch = [](Task<> awaited, std::shared_ptr<bool> resumed) -> Task<> {
    try {
      co_await awaited;
    } catch (const OperationCanceled&) {
    }
    *resumed = true;
  };
  for (const auto& pending : {Delay(1h), RealTimeDelay(1h), NextFrame()}) waitAndCatch(pending, wasResumed).Forget();

  application.reset();

  EXPECT_FALSE(*wasResumed);
  EXPECT_EQ(wasResumed.use_count(), 1);
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

TEST_F(TaskTest, AnAnswerAfterTheQuitReleasesWhatAwaitsItOnTheMainThread) {
  // Notes the thread on which the coroutine that holds it is destroyed.
  struct Witness {
    std::shared_ptr<std::thread::id> ReleasedOn;
    ~Witness() { *ReleasedOn = std::this_thread::get_id(); }
  };
  const auto awaitAnswer = [](std::shared_ptr<std::thread::id> releasedOn) -> Task<> {
    // Lives in the coroutine frame, so its destructor runs on whichever thread destroys the frame.
    const Witness witness{std::move(releasedOn)};
    co_await WebClient::Current().Send({.Url = "https://back.corvana.invalid/slow"});
  };
  backEnd.On("GET /slow", NoAnswerYet());
  const auto releasedOn = std::make_shared<std::thread::id>();
  awaitAnswer(releasedOn).Forget();
  RunFrames();

  // The answer comes on the transport's thread, which then lets go of the request.
  application->Quit();
  std::thread([this] { backEnd.Answer("GET /slow", Http(200)); }).join();
  // A default thread id stands for no thread, so the witness hasn't been destroyed yet.
  EXPECT_EQ(*releasedOn, std::thread::id()) << "It was released on the transport's thread.";

  application.reset();
  EXPECT_EQ(*releasedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, AJobThatStoppedWorkersWillNeverRunIsDroppedOnTheMainThread) {
  struct Witness {
    std::shared_ptr<std::thread::id> ReleasedOn;
    ~Witness() {
      if (ReleasedOn) *ReleasedOn = std::this_thread::get_id();
    }
  };
  WorkerPool stopped;
  stopped.Stop();
  const auto releasedOn = std::make_shared<std::thread::id>();
  // The job holds the witness through a shared_ptr, so copying the job doesn't destroy a witness
  // early: the id is written when the last copy goes.
  std::thread([&stopped, releasedOn] { stopped.Post([witness = std::make_shared<Witness>(releasedOn)] {}); }).join();
  EXPECT_EQ(*releasedOn, std::thread::id()) << "It was released on the thread that posted it.";
  // The pool is already stopped, so the job is kept until a frame of the main thread lets go of
  // it.
  RunFrames();
  EXPECT_EQ(*releasedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine
