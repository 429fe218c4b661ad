// A member that a mutex guards, read without its lock: clang refuses it.
#include "base/Mutex.h"

class Counter {
 public:
  void Add() {
    const Base::MutexLock lock(mutex);
    ++count;
  }
  [[nodiscard]] int Count() const { return count; }

 private:
  mutable Base::Mutex mutex;
  int count GUARDED_BY(mutex) = 0;
};

int main() {
  Counter counter;
  counter.Add();
  return counter.Count();
}
