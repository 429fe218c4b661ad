#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "base/Mutex.h"
#include "engine/Basics.h"

namespace Device {

/// The thread on which the Java side calls back, one job after another.
class CallbackThread {
 public:
  /// From any thread. After Stop the job is dropped.
  void Post(Engine::Job job);

  void WaitUntilIdle();

  /// Waits for the jobs that were posted.
  void Stop();

 private:
  void Run(const std::stop_token& stop);

  Base::Mutex mutex;
  std::condition_variable_any changed;
  /// A job stays at the front while it runs.
  std::deque<Engine::Job> jobs GUARDED_BY(mutex);
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
  const std::stop_token stopped = thread.get_stop_token();
};

}  // namespace Device
