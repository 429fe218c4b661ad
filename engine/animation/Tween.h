#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Basics.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, InCircular };

/// The curve at a progress from 0 to 1. The "back" curves overshoot.
[[nodiscard]] float Eased(Ease ease, float progress);

/// Steps that play one after the other, in game time:
///
///   fade = Animate(Sequence().Wait(4.5s).To(group.Alpha, 0, 0.25s).Then([this] { Dismiss(); }));
class Sequence {
 public:
  /// Calls the function each frame with the eased progress, the last time with exactly 1.
  Sequence& Run(Seconds duration, Ease ease, std::function<void(float)> apply);

  /// Moves a value from where it is when the step begins. It must live as long as the component that plays it.
  template <class T>
  Sequence& To(T& value, std::type_identity_t<T> target, Seconds duration, Ease ease = Ease::OutQuad) {
    return Run(duration, ease, [&value, target, from = std::optional<T>()](float progress) mutable {
      if (!from) from = value;
      value = progress == 1 ? target : *from + (target - *from) * progress;
    });
  }

  Sequence& Wait(Seconds duration);
  Sequence& Then(Job job);

 private:
  friend class Playback;

  struct Step {
    Seconds Duration;
    Ease Curve;
    std::function<void(float)> Apply;
  };

  std::vector<Step> steps;
};

class Playback;

/// The handle of a playing sequence. Dropping it does not stop the sequence, and using it after the end does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}

  [[nodiscard]] bool IsPlaying() const;

  /// Leaves everything where it is.
  void Stop() const;

  /// Plays the remaining steps to their ends at once.
  void Complete() const;

 private:
  std::weak_ptr<Playback> playback;
};

}  // namespace Engine
