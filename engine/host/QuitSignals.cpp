/*
 * Turns SIGINT and SIGTERM into a flag to be polled, since a signal handler may do little more
 * than set a lock-free atomic.
 */
#include "engine/host/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

std::atomic<bool> wasSignalled = false;
static_assert(decltype(wasSignalled)::is_always_lock_free, "A signal handler may only touch lock-free atomics.");

}  // namespace

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasSignalled = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasQuitSignalled() { return wasSignalled; }

}  // namespace Engine
