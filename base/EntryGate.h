#pragma once

#include <atomic>

namespace Base {

/// Lets threads into something that may end, and makes its end wait for those inside: once closed, it refuses every
/// new entry, and Close returns only when the last one inside has left. It never blocks an entry. All its operations
/// are sequentially consistent: an entry counts itself and then looks again, so that a closing that began in between
/// either sees it or is seen by it.
class EntryGate {
 public:
  explicit EntryGate(bool isOpen) : isOpen(isOpen) {}
  EntryGate(const EntryGate&) = delete;
  EntryGate& operator=(const EntryGate&) = delete;

  /// False when closed; otherwise each true is followed by one Leave.
  [[nodiscard]] bool TryEnter() {
    if (!isOpen.load()) return false;
    inside.fetch_add(1);
    if (isOpen.load()) return true;
    Leave();
    return false;
  }

  void Leave() {
    if (inside.fetch_sub(1) == 1) inside.notify_all();
  }

  /// Whoever closes it opens it again, and not while closing.
  void Open() { isOpen.store(true); }

  /// `ownEntries` are those of the closing thread, which has not left them yet and does not wait for itself.
  void Close(int ownEntries = 0) {
    isOpen.store(false);
    for (int held = inside.load(); held > ownEntries; held = inside.load()) inside.wait(held);
  }

 private:
  std::atomic<bool> isOpen;
  std::atomic<int> inside = 0;
};

}  // namespace Base
