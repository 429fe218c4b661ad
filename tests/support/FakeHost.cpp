/*
 * Lets the workers finish, then moves the host's clocks, then runs the frame, which thus sees the
 * new time.
 */
#include "tests/support/FakeHost.h"

#include "engine/Application.h"
#include "engine/tasks/WorkerPool.h"

namespace Testing {

void RunSteppedFrame(Engine::Application& application, FakeHost& host, Engine::Seconds frameTime) {
  Engine::WorkerPool::Current().WaitUntilIdle();
  host.PassTime(std::chrono::round<Base::TimeSpan>(frameTime));
  application.RunFrame(frameTime);
}

}  // namespace Testing
