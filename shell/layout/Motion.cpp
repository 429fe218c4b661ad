/*
 * Adds looping motions or an entrance to UI objects by giving them a component. The four loops
 * differ only in the pose function they pass to Loop, which turns the cycle's progress into an
 * angle, a place or a scale. PopIn adds an Entrance, which acts when it is enabled.
 */
#include "shell/layout/Motion.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

namespace UI {

using namespace Engine;

namespace {

class Entrance : public Component {
  void OnEnable() override {
    constexpr float InitialScale = 0.85f;
    // A growth left over from an earlier showing would go on writing the same scale, so it ends
    // before the reset.
    growth.Stop();
    Object().Local.Scale = Vector3(InitialScale);
    growth = Animate(Sequence().To(Object().Local.Scale, Vector3(1), Seconds(0.25), Ease::OutBack));
  }

  Tween growth;
};

void Loop(SceneObject& object, Seconds period, std::function<void(float)> pose) {
  object.Add<Animator>(Animator::States{{"Loop", {.Duration = period, .Loops = true, .Pose = std::move(pose)}}})
      .Play("Loop");
}

float Wave(float progress) { return std::sin(2 * std::numbers::pi_v<float> * progress); }

}  // namespace

void Spin(SceneObject& object, Seconds turn) {
  Loop(object, turn,
       [&rectangle = object.Require<RectTransform>()](float progress) { rectangle.Degrees = -360 * progress; });
}

void Sway(SceneObject& object, Vector2 reach, Seconds period) {
  auto& rectangle = object.Require<RectTransform>();
  // The position at the time of the call becomes the middle of the sway, so the object must be
  // placed before this.
  Loop(object, period, [&rectangle, reach, rest = rectangle.AnchoredPosition](float progress) {
    rectangle.AnchoredPosition = rest + reach * Wave(progress);
  });
}

void Rock(SceneObject& object, float degrees, Seconds period) {
  Loop(object, period, [&rectangle = object.Require<RectTransform>(), degrees](float progress) {
    rectangle.Degrees = degrees * Wave(progress);
  });
}

void Pulse(SceneObject& object, float growth, Seconds period) {
  Loop(object, period,
       [&object, growth](float progress) { object.Local.Scale = Vector3(1 + growth * Wave(progress)); });
}

void PopIn(SceneObject& object) { object.Add<Entrance>(); }

}  // namespace UI
