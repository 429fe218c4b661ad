#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/Basics.h"
#include "engine/animation/Tween.h"
#include "engine/loop/TimedCall.h"

namespace Engine {

class SceneObject;

/// A behaviour attached to a scene object. Everything here happens on the main thread, and whatever a component starts
/// (timed calls, tweens, subscriptions, member coroutines) ends with it. An exception that leaves a callback is
/// reported, and the frame goes on.
class Component : public Base::Owner {
 public:
  virtual ~Component();

  /// Not yet available in the constructor.
  [[nodiscard]] SceneObject& Object() const { return *object; }

  /// True between OnEnable and OnDisable.
  [[nodiscard]] bool IsEnabled() const { return isEnabled; }

  /// Takes the component off its object. Its memory stays valid until the end of the frame.
  void Destroy();

  /// In game time, also while the object is inactive.
  TimedCall Invoke(Seconds delay, Job job);
  TimedCall InvokeRepeating(Seconds firstDelay, Seconds interval, Job job);

  Tween Animate(const Sequence& sequence);

  /// For events that are raised on the main thread.
  template <class... Args, class Handler>
  void Listen(Base::Event<Args...>& event, Handler handler) {
    subscriptions.push_back(event.Subscribe(WhileAlive(std::move(handler))));
  }

 protected:
  Component() = default;

  /// Once, when the object is first active. A scene or template is built whole before any of it is created.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  /// A message sent to the object by name. Returns whether this component knows the method.
  virtual bool OnMessage(std::string_view method, const std::string& text);

 private:
  friend class SceneObject;
  friend class World;

  enum Phase { FixedUpdate, Update, LateUpdate, Layout, PhaseCount };

  // The phases of a frame, in order, for an enabled component; times are seconds of game time. One that is not
  // overridden takes the component off that phase's list, so scenery costs nothing.
  virtual void OnFixedUpdate(float /*deltaTime*/) { skippedPhases.set(FixedUpdate); }
  virtual void OnUpdate(float /*deltaTime*/) { skippedPhases.set(Update); }
  virtual void OnLateUpdate(float /*deltaTime*/) { skippedPhases.set(LateUpdate); }
  virtual void OnLayout() { skippedPhases.set(Layout); }

  void FollowObject();
  void RunPhase(Phase phase, float deltaTime);
  void Finish();

  SceneObject* object = nullptr;
  std::vector<Base::Subscription> subscriptions;
  std::bitset<PhaseCount> skippedPhases;
  bool isCreated = false;
  bool isEnabled = false;
  bool isStarted = false;
};

}  // namespace Engine
