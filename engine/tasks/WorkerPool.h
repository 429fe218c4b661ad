#pragma once

#include <memory>

#include "engine/Ambient.h"
#include "engine/Basics.h"

namespace Engine {

class WorkerPool : public Ambient<WorkerPool> {
 public:
  WorkerPool();
  ~WorkerPool();

  /// After Stop the job is abandoned to the main thread (MainThread::Abandon).
  void Post(Job job);

  /// Lets a caller who steps the clock see the same frames in every run.
  void WaitUntilIdle();

  /// Waits for the jobs that were posted.
  void Stop();

 private:
  struct Threads;
  std::unique_ptr<Threads> threads;
};

}  // namespace Engine
