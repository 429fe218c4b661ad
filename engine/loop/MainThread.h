#pragma once

#include <mutex>
#include <vector>

#include "engine/Ambient.h"
#include "engine/Basics.h"

namespace Engine {

/// The thread that runs the loop, and the queue through which other threads reach it.
class MainThread : public Ambient<MainThread> {
 public:
  MainThread();
  ~MainThread();

  [[nodiscard]] static bool IsCurrent();

  /// Runs the job at the start of the next frame, in the order posted. After the application has quit it is dropped.
  static void Post(Job job);

  void RunPosted();
  void Close();

 private:
  std::vector<Job> TakePosted();

  std::mutex mutex;
  std::vector<Job> posted;
  bool isClosed = false;
};

}  // namespace Engine
