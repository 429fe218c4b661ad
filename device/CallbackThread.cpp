#include "device/CallbackThread.h"

#include "base/Console.h"

namespace Device {

void CallbackThread::Post(Engine::Job job) {
  const std::scoped_lock lock(mutex);
  if (stopped.stop_requested()) return;
  jobs.push_back(std::move(job));
  changed.notify_all();
}

void CallbackThread::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return jobs.empty(); });
}

void CallbackThread::Stop() {
  thread.request_stop();
  thread.join();
}

void CallbackThread::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
    Engine::Job& job = jobs.front();
    lock.unlock();
    Base::Console::CallAndReport(std::exchange(job, nullptr));
    lock.lock();
    jobs.pop_front();
    changed.notify_all();
  }
}

}  // namespace Device
