#pragma once

#include <source_location>
#include <vector>

#include "base/Mutex.h"
#include "engine/Ambient.h"
#include "engine/Basics.h"

namespace Engine {

/// The thread that runs the loop, and the queue through which other threads reach it.
class MainThread : public Ambient<MainThread> {
 public:
  MainThread();
  ~MainThread();

  [[nodiscard]] static bool IsCurrent();

  /// Runs the job at the start of the next frame, in the order posted. After the application has quit it is dropped,
  /// always on this thread: one that another thread posts then waits for DropAbandoned, so that what it holds (a
  /// coroutine that awaits an answer, the service it belongs to) is never destroyed on a thread that doesn't own it.
  static void Post(Job job);

  /// The one way to drop a job that will never run, such as one posted to workers that have stopped: on this thread,
  /// now when called here, else by the next frame or DropAbandoned. Without a main thread it is dropped where it is.
  static void Abandon(Job job);

  void RunPosted();
  void Close();
  /// Drops what other threads posted after Close. The application calls it once those threads have let go, and the
  /// destructor once more.
  void DropAbandoned();

 private:
  std::vector<Job> TakePosted();

  Base::Mutex mutex;
  std::vector<Job> posted GUARDED_BY(mutex);
  std::vector<Job> abandoned GUARDED_BY(mutex);
  bool isClosed GUARDED_BY(mutex) = false;
};

/// The check of an entry point whose contract says "main thread only": while the loop runs, a debug build stops at
/// once, naming the entry, when another thread calls it.
void RequireMainThread(std::source_location where = std::source_location::current());

}  // namespace Engine
