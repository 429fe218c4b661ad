#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "API/Metagame/Quenza.h"
#include "engine/scene/Component.h"

namespace Quenza {

/// Runs each action at once, on the thread that dispatches it.
class NullQuenzaQueueDispatcher final : public IQuenzaQueueDispatcher {
 public:
  void Dispatch(std::function<void()> action) override { action(); }
};

/// Runs the actions on the main thread, once a frame, from a hidden object.
class MainQueueDispatcher final : public IQuenzaQueueDispatcher {
 public:
  /// The one of this run, made on first use; on the main thread. With `dontDestroyOnLoad` it outlasts every scene.
  static std::shared_ptr<MainQueueDispatcher> Create(bool dontDestroyOnLoad);

  /// From any thread. Once the hidden object is gone nothing runs them: they are dropped with the dispatcher.
  void Dispatch(std::function<void()> action) override;

  /// Runs what has been dispatched; an action that throws is reported and the next one runs.
  void RunActions();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
  std::vector<std::function<void()>> actionsCopy;
};

}  // namespace Quenza
