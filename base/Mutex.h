#pragma once

#include <mutex>

// The compiler's check of the locks: a member that a mutex guards says so (GUARDED_BY), a function that must be called
// with a lock held says which (REQUIRES), and clang then refuses, under -Wthread-safety, a read or a write without the
// lock. Other compilers see nothing of it.
#if defined(__clang__)
#define THREAD_ANNOTATION(x) __attribute__((x))
#else
#define THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define ASSERT_CAPABILITY(x) THREAD_ANNOTATION(assert_capability(x))
#define RETURN_CAPABILITY(x) THREAD_ANNOTATION(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS THREAD_ANNOTATION(no_thread_safety_analysis)

namespace Base {

/// The project's one mutex, over the standard library's: the only place that names one. `Native` is
/// std::recursive_mutex for the one that a thread may take again while it holds it.
template <class Native = std::mutex>
class CAPABILITY("mutex") BasicMutex {
 public:
  BasicMutex() = default;
  BasicMutex(const BasicMutex&) = delete;
  BasicMutex& operator=(const BasicMutex&) = delete;

  void Lock() ACQUIRE() { native.lock(); }
  void Unlock() RELEASE() { native.unlock(); }

  // For the standard library's waits (std::condition_variable_any), which take the lock as they sleep.
  void lock() ACQUIRE() { native.lock(); }      // NOLINT(readability-identifier-naming)
  void unlock() RELEASE() { native.unlock(); }  // NOLINT(readability-identifier-naming)

 private:
  Native native;
};

using Mutex = BasicMutex<>;
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

/// Holds the mutex for its scope. Unlock and Lock let go of it and take it again within the scope.
template <class Native = std::mutex>
class SCOPED_CAPABILITY BasicMutexLock {
 public:
  explicit BasicMutexLock(BasicMutex<Native>& mutex) ACQUIRE(mutex) : mutex(mutex) { mutex.Lock(); }
  BasicMutexLock(const BasicMutexLock&) = delete;
  BasicMutexLock& operator=(const BasicMutexLock&) = delete;
  ~BasicMutexLock() RELEASE() {
    if (isHeld) mutex.Unlock();
  }

  void Unlock() RELEASE() {
    isHeld = false;
    mutex.Unlock();
  }
  void Lock() ACQUIRE() {
    mutex.Lock();
    isHeld = true;
  }

  // For std::condition_variable_any, which lets go of the lock while it waits and takes it again before it returns.
  void lock() ACQUIRE() { Lock(); }      // NOLINT(readability-identifier-naming)
  void unlock() RELEASE() { Unlock(); }  // NOLINT(readability-identifier-naming)

 private:
  BasicMutex<Native>& mutex;
  bool isHeld = true;
};

BasicMutexLock(BasicMutex<>&) -> BasicMutexLock<>;
BasicMutexLock(BasicMutex<std::recursive_mutex>&) -> BasicMutexLock<std::recursive_mutex>;

using MutexLock = BasicMutexLock<>;

}  // namespace Base
