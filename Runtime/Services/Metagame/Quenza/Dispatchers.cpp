/*
 * Queues actions dispatched from other threads and runs them in batches from the update of a
 * component on a scene object. The dispatcher is owned by that component and by whoever holds it,
 * while a file-level weak pointer lets a later Create find it without keeping it alive. Destroying
 * the component ends the dispatcher, and Dispatch then runs actions directly.
 */
#include "Runtime/Services/Metagame/Quenza/Dispatchers.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaBinding.h"
#include "base/Console.h"
#include "engine/scene/World.h"

namespace Quenza {
namespace {

class MainQueuePump final : public Engine::Component {
 public:
  ~MainQueuePump() override {
    if (Dispatcher) Dispatcher->End();
  }

  std::shared_ptr<MainQueueDispatcher> Dispatcher;

 private:
  void OnUpdate(float /*deltaTime*/) override { Dispatcher->RunActions(); }
};

std::weak_ptr<MainQueueDispatcher> instance;

}  // namespace

std::shared_ptr<MainQueueDispatcher> MainQueueDispatcher::Create(bool dontDestroyOnLoad) {
  if (auto existing = instance.lock()) return existing;
  auto dispatcher = std::make_shared<MainQueueDispatcher>();
  Engine::SceneObject& object = dontDestroyOnLoad
                                    ? Corvana::Platform::AddLastingObject("MainQueueDispatcher")
                                    : Engine::World::Current().ActiveScene().AddChild("MainQueueDispatcher");
  object.Add<MainQueuePump>().Dispatcher = dispatcher;
  instance = dispatcher;
  return dispatcher;
}

void MainQueueDispatcher::Dispatch(std::function<void()> action) {
  {
    const Base::MutexLock lock(mutex);
    // The flag is tested under the lock that End sets it under, so no action can join the queue
    // after End has emptied it.
    if (!isEnded) return actions.push_back(std::move(action));
  }
  action();
}

void MainQueueDispatcher::End() {
  std::vector<std::function<void()>> dropped;
  {
    const Base::MutexLock lock(mutex);
    isEnded = true;
    dropped = std::exchange(actions, {});
  }
  if (instance.lock().get() == this) instance.reset();
  StaticQuenzaBinding::WithdrawQueueDispatcher(*this);
}

void MainQueueDispatcher::RunActions() {
  {
    const Base::MutexLock lock(mutex);
    actionsCopy.clear();
    // Actions run outside the lock and may dispatch more: if A dispatches B, B lands in the other
    // vector and waits for the next update.
    std::swap(actionsCopy, actions);
  }
  for (const auto& action : actionsCopy) {
    try {
      action();
    } catch (...) {
      Base::Console::Error("Exception ocurred on dispatcher list: {}", Base::MessageOf(std::current_exception()));
    }
  }
}

}  // namespace Quenza
