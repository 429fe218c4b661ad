/*
 * Runs jobs on a fixed set of threads and counts those that have not finished. Post raises the
 * count and each job lowers it at its end, which is what WaitUntilIdle waits for. Stop turns later
 * jobs away and then joins the threads.
 */
#include "engine/tasks/WorkerPool.h"

#include <condition_variable>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "base/Console.h"
#include "base/Mutex.h"
#include "engine/loop/MainThread.h"

namespace Engine {

struct WorkerPool::Threads {
  static constexpr std::size_t Count = 4;

  Base::Mutex Mutex;
  std::condition_variable_any BecameIdle;
  int Unfinished GUARDED_BY(Mutex) = 0;
  bool IsStopped GUARDED_BY(Mutex) = false;
  asio::thread_pool Pool{Count};
};

WorkerPool::WorkerPool() : threads(std::make_unique<Threads>()) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Post(Job job) {
  Base::MutexLock lock(threads->Mutex);
  if (threads->IsStopped) {
    lock.unlock();
    return MainThread::Abandon(std::move(job));
  }
  ++threads->Unfinished;
  asio::post(threads->Pool, [this, job = std::move(job)]() mutable {
    Base::Console::CallAndReport(job);
    // Frees what the job captured before it counts as finished, so WaitUntilIdle does not return
    // while captures are still being destroyed.
    job = nullptr;
    const Base::MutexLock finishing(threads->Mutex);
    if (--threads->Unfinished == 0) threads->BecameIdle.notify_all();
  });
}

void WorkerPool::WaitUntilIdle() {
  Base::MutexLock lock(threads->Mutex);
  threads->BecameIdle.wait(lock, [this]() REQUIRES(threads->Mutex) { return threads->Unfinished == 0; });
}

void WorkerPool::Stop() {
  {
    // The lock ends before the join: running jobs need the mutex to count themselves off, and
    // would otherwise block for ever.
    const Base::MutexLock lock(threads->Mutex);
    threads->IsStopped = true;
  }
  threads->Pool.join();
}

}  // namespace Engine
