#include "engine/tasks/WorkerPool.h"

#include <condition_variable>
#include <mutex>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Engine {

struct WorkerPool::Threads {
  static constexpr std::size_t Count = 4;

  std::mutex Mutex;
  std::condition_variable BecameIdle;
  int Unfinished = 0;
  bool IsStopped = false;
  asio::thread_pool Pool{Count};
};

WorkerPool::WorkerPool() : threads(std::make_unique<Threads>()) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Post(Job job) {
  std::unique_lock lock(threads->Mutex);
  if (threads->IsStopped) {
    lock.unlock();
    return MainThread::Abandon(std::move(job));
  }
  ++threads->Unfinished;
  asio::post(threads->Pool, [this, job = std::move(job)]() mutable {
    Base::Console::CallAndReport(job);
    job = nullptr;
    const std::scoped_lock finishing(threads->Mutex);
    if (--threads->Unfinished == 0) threads->BecameIdle.notify_all();
  });
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(threads->Mutex);
  threads->BecameIdle.wait(lock, [this] { return threads->Unfinished == 0; });
}

void WorkerPool::Stop() {
  {
    const std::scoped_lock lock(threads->Mutex);
    threads->IsStopped = true;
  }
  threads->Pool.join();
}

}  // namespace Engine
