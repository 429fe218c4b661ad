#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "API/Metagame/Quenza.h"
#include "base/Mutex.h"
#include "engine/scene/Component.h"

namespace Quenza {

/// Runs each action at once, on the thread that dispatches it.
class NullQuenzaQueueDispatcher final : public IQuenzaQueueDispatcher {
 public:
  void Dispatch(std::function<void()> action) override { action(); }
};

/// Runs the actions on the main thread, once a frame, from a hidden object. It lives no longer than that object: the
/// object's end drops what waits, withdraws the dispatcher from the binding, where the immediate one comes back, and
/// from then on it runs each action at once, as the immediate one does.
class MainQueueDispatcher final : public IQuenzaQueueDispatcher {
 public:
  /// The one of this engine's run, made on first use; on the main thread. With `dontDestroyOnLoad` it outlasts every
  /// scene.
  static std::shared_ptr<MainQueueDispatcher> Create(bool dontDestroyOnLoad);

  /// From any thread.
  void Dispatch(std::function<void()> action) override;

  /// Runs what has been dispatched; an action that throws is reported and the next one runs.
  void RunActions();

  /// The hidden object's end, on the main thread.
  void End();

 private:
  Base::Mutex mutex;
  std::vector<std::function<void()>> actions GUARDED_BY(mutex);
  /// The main thread's own.
  std::vector<std::function<void()>> actionsCopy;
  bool isEnded GUARDED_BY(mutex) = false;
};

}  // namespace Quenza
