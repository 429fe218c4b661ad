/*
 * Drives a component's life from the state of its object. FollowObject compares what the component
 * was last told with whether it should run now, and makes the callbacks that close the gap;
 * attaching, activating, reparenting and destroying all go through it. RunPhase then serves the
 * frame, and timed calls and tweens are tied to the component's life.
 */
#include "engine/scene/Component.h"

#include "base/Console.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

using Base::Console::CallAndReport;

Component::~Component() = default;

void Component::Destroy() {
  if (!IsAlive()) return;
  // Life ends first, so that Finish sees a component that should no longer run, and a Destroy
  // called from its callbacks returns at the check above.
  EndLife();
  Finish();
  object->Discard(*this);
}

TimedCall Component::Invoke(Seconds delay, Job job) {
  return Scheduler::Current().GameTime.After(delay, std::move(job), Life());
}

TimedCall Component::InvokeRepeating(Seconds firstDelay, Seconds interval, Job job) {
  return Scheduler::Current().GameTime.Every(firstDelay, interval, std::move(job), Life());
}

Tween Component::Animate(const Sequence& sequence) { return TweenPlayer::Current().Play(sequence, Life()); }

bool Component::OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

void Component::FollowObject() {
  // Asked afresh at each step, because a callback can deactivate or destroy the object.
  const auto shouldRun = [this] { return IsAlive() && object->IsActive(); };

  if (!isCreated && shouldRun()) {
    // Set before the callback, which may lead back into this method and must not create the
    // component twice.
    isCreated = true;
    World::Current().Enlist(*this);
    CallAndReport([this] { OnCreate(); });
  }
  if (isEnabled != shouldRun()) {
    // Flipped first for the same reason: if OnEnable destroys the component, the nested call finds
    // it enabled and runs OnDisable.
    isEnabled = !isEnabled;
    CallAndReport([this] { isEnabled ? OnEnable() : OnDisable(); });
  }
}

void Component::RunPhase(Phase phase, float deltaTime) {
  if (!isEnabled || !isStarted) return;
  CallAndReport([&] {
    switch (phase) {
      case FixedUpdate: return OnFixedUpdate(deltaTime);
      case Update: return OnUpdate(deltaTime);
      case LateUpdate: return OnLateUpdate(deltaTime);
      default: return OnLayout();
    }
  });
}

void Component::Finish() {
  // The life is over by now, so this can only disable, which puts OnDisable before OnDestroy.
  FollowObject();
  if (isCreated) CallAndReport([this] { OnDestroy(); });
  subscriptions.clear();
}

}  // namespace Engine
