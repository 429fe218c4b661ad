#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

struct AnimationState {
  Seconds Duration{1};
  /// Otherwise it holds its last pose.
  bool Loops = false;
  /// Poses the object for a progress from 0 to 1.
  std::function<void(float)> Pose;
};

/// Plays one of several named animations at a time.
class Animator : public Component {
 public:
  using States = std::map<std::string, AnimationState, std::less<>>;

  explicit Animator(States states) : states(std::move(states)) {}

  /// Starts the state from its beginning. Throws std::invalid_argument for an unknown name.
  void Play(std::string_view name);

  /// Empty before the first Play.
  [[nodiscard]] std::string_view CurrentState() const { return current ? std::string_view(current->first) : ""; }

 private:
  void OnUpdate(float deltaTime) override;

  States states;
  const States::value_type* current = nullptr;
  Seconds time{0};
};

}  // namespace Engine
