/*
 * Runs posted jobs in order on one thread, outside the lock, so that a job may itself post
 * another.
 */
#include "device/CallbackThread.h"

#include "base/Console.h"

namespace Device {

void CallbackThread::Post(Engine::Job job) {
  const Base::MutexLock lock(mutex);
  if (stopped.stop_requested()) return;
  jobs.push_back(std::move(job));
  changed.notify_all();
}

void CallbackThread::WaitUntilIdle() {
  Base::MutexLock lock(mutex);
  changed.wait(lock, [this]() REQUIRES(mutex) { return jobs.empty(); });
}

void CallbackThread::Stop() {
  thread.request_stop();
  thread.join();
}

void CallbackThread::Run(const std::stop_token& stop) {
  Base::MutexLock lock(mutex);
  // After a stop request the wait still returns true while jobs remain, so the queue is drained
  // before the thread ends.
  while (changed.wait(lock, stop, [this]() REQUIRES(mutex) { return !jobs.empty(); })) {
    Engine::Job& job = jobs.front();
    lock.unlock();
    // Posting to the back of a deque leaves this reference valid.
    Base::Console::CallAndReport(std::exchange(job, nullptr));
    lock.lock();
    jobs.pop_front();
    changed.notify_all();
  }
}

}  // namespace Device
