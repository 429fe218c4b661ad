#include "engine/loop/MainThread.h"

#include <cstdio>
#include <cstdlib>

#include "base/Console.h"

namespace Engine {
namespace {

thread_local bool isMainThread = false;

}  // namespace

MainThread::MainThread() { isMainThread = true; }

MainThread::~MainThread() {
  Close();
  DropAbandoned();
  isMainThread = false;
}

bool MainThread::IsCurrent() { return isMainThread; }

void MainThread::Post(Job job) {
  const Pinned self = PinOrNull();
  if (!self) return;
  const Base::MutexLock lock(self->mutex);
  if (!self->isClosed) {
    self->posted.push_back(std::move(job));
  } else if (!IsCurrent()) {
    self->abandoned.push_back(std::move(job));
  }
}

void MainThread::Abandon(Job job) {
  if (IsCurrent()) return;
  const Pinned self = PinOrNull();
  if (!self) return;
  const Base::MutexLock lock(self->mutex);
  self->abandoned.push_back(std::move(job));
}

void MainThread::RunPosted() {
  for (const Job& job : TakePosted()) Base::Console::CallAndReport(job);
  DropAbandoned();
}

void MainThread::Close() {
  {
    const Base::MutexLock lock(mutex);
    isClosed = true;
  }
  // Outside the lock, because dropping a job can post another.
  TakePosted();
}

void MainThread::DropAbandoned() {
  // Outside the lock, and until none is left, because dropping a job can post another.
  for (;;) {
    std::vector<Job> dropped;
    {
      const Base::MutexLock lock(mutex);
      dropped = std::exchange(abandoned, {});
    }
    if (dropped.empty()) return;
  }
}

std::vector<Job> MainThread::TakePosted() {
  const Base::MutexLock lock(mutex);
  return std::exchange(posted, {});
}

void RequireMainThread([[maybe_unused]] std::source_location where) {
#ifndef NDEBUG
  if (MainThread::IsCurrent() || !MainThread::CurrentOrNull()) return;
  // Straight to the terminal, since a listener of the console may itself be for the main thread only.
  std::fprintf(stderr, "%s is for the main thread only, and was called on another\n", where.function_name());
  std::abort();
#endif
}

}  // namespace Engine
