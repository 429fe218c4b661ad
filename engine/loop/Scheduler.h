#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "base/Mutex.h"
#include "engine/Ambient.h"
#include "engine/Basics.h"
#include "engine/loop/TimedCall.h"

namespace Engine {

/// Calls that wait on one clock. Any thread may add one; they run on the main thread, earliest first, unless their
/// owner has gone.
class Timeline {
 public:
  TimedCall After(Seconds delay, Job job, Lifeline owner = {});

  /// Repeats at most once a frame, and does not make up for the times that a stall skipped.
  TimedCall Every(Seconds firstDelay, Seconds interval, Job job, Lifeline owner);

  void Advance(std::chrono::nanoseconds elapsed);
  void RunDue();

 private:
  struct Call {
    Job Work;
    Lifeline Owner;
    std::optional<std::chrono::nanoseconds> Interval;
    std::chrono::nanoseconds Due{0};
    std::atomic<bool> IsPending = true;

    [[nodiscard]] bool IsWanted() const { return IsPending && Owner.IsAlive(); }
  };

  TimedCall Add(Seconds delay, std::optional<std::chrono::nanoseconds> interval, Job job, Lifeline owner);
  std::vector<std::shared_ptr<Call>> TakeDue();

  Base::Mutex mutex;
  std::chrono::nanoseconds now GUARDED_BY(mutex){0};
  std::vector<std::shared_ptr<Call>> calls GUARDED_BY(mutex);
};

class Scheduler : public Ambient<Scheduler> {
 public:
  /// Follows the time scale, and stands still while the application is paused.
  Timeline GameTime;
  Timeline RealTime;
};

}  // namespace Engine
