/*
 * Keeps timed calls on a clock that moves only through Advance. Add files a call under the lock;
 * RunDue has TakeDue pick the due ones under that lock, then runs them without it, so a job may
 * itself add calls. Those wait for the next RunDue.
 */
#include "engine/loop/Scheduler.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/loop/Time.h"

namespace Engine {

TimedCall Timeline::After(Seconds delay, Job job, Lifeline owner) {
  return Add(delay, std::nullopt, std::move(job), std::move(owner));
}

TimedCall Timeline::Every(Seconds firstDelay, Seconds interval, Job job, Lifeline owner) {
  return Add(firstDelay, ToNanoseconds(interval), std::move(job), std::move(owner));
}

void Timeline::Advance(std::chrono::nanoseconds elapsed) {
  const Base::MutexLock lock(mutex);
  now += elapsed;
}

void Timeline::RunDue() {
  for (const auto& call : TakeDue()) {
    // Asked again here, because an earlier job of the batch may have cancelled this call or ended
    // its owner.
    if (call->IsWanted()) Base::Console::CallAndReport(call->Work);
  }
}

TimedCall Timeline::Add(Seconds delay, std::optional<std::chrono::nanoseconds> interval, Job job, Lifeline owner) {
  const auto call = std::make_shared<Call>(std::move(job), std::move(owner), interval);
  const Base::MutexLock lock(mutex);
  call->Due = now + ToNanoseconds(delay);
  calls.push_back(call);
  // Points at the flag but shares ownership of the whole call, so the weak handle expires once the
  // call is released.
  return TimedCall(std::shared_ptr<std::atomic<bool>>(call, &call->IsPending));
}

std::vector<std::shared_ptr<Timeline::Call>> Timeline::TakeDue() {
  // Unwanted calls are handed out too, so that what they captured is released outside the lock.
  std::vector<std::shared_ptr<Call>> due;
  const Base::MutexLock lock(mutex);
  const std::chrono::nanoseconds current = now;
  std::erase_if(calls, [&](const std::shared_ptr<Call>& call) {
    const bool isWanted = call->IsWanted();
    if (isWanted && call->Due > current) return false;
    due.push_back(call);
    return !isWanted || !call->Interval;
  });

  // Has to happen before Due is moved on below. Equal times keep the order of adding.
  std::ranges::stable_sort(due, {}, &Call::Due);
  for (const auto& call : due) {
    const auto& interval = call->Interval;
    if (!interval) continue;
    call->Due += *interval;
    // With an interval of 1 s, a call due at 5 s and taken at 5.2 s is next due at 6 s; taken at
    // 7.5 s, at 8.5 s.
    if (call->Due <= now) call->Due = now + *interval;
  }
  return due;
}

}  // namespace Engine
