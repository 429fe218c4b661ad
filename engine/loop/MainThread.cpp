#include "engine/loop/MainThread.h"

#include "base/Console.h"

namespace Engine {
namespace {

thread_local bool isMainThread = false;

}  // namespace

MainThread::MainThread() { isMainThread = true; }

MainThread::~MainThread() {
  Close();
  isMainThread = false;
}

bool MainThread::IsCurrent() { return isMainThread; }

void MainThread::Post(Job job) {
  const Pinned self = PinOrNull();
  if (!self) return;
  const std::scoped_lock lock(self->mutex);
  if (!self->isClosed) self->posted.push_back(std::move(job));
}

void MainThread::RunPosted() {
  for (const Job& job : TakePosted()) Base::Console::CallAndReport(job);
}

void MainThread::Close() {
  {
    const std::scoped_lock lock(mutex);
    isClosed = true;
  }
  // Outside the lock, because dropping a job can post another.
  TakePosted();
}

std::vector<Job> MainThread::TakePosted() {
  const std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace Engine
