/*
 * Advances the chosen animation and passes its progress to its pose function.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace Engine {

void Animator::Play(std::string_view name) {
  const auto found = states.find(name);
  if (found == states.end()) throw std::invalid_argument(fmt::format("There is no animation state \"{}\".", name));
  current = &*found;
  time = Seconds(0);
}

void Animator::OnUpdate(float deltaTime) {
  if (!current) return;
  const AnimationState& state = current->second;
  time += Seconds(deltaTime);
  const double rounds = time / state.Duration;
  // With a Duration of 2 s, 5 s make 2.5 rounds: a looping state is posed at 0.5, any other at 1.
  state.Pose(static_cast<float>(state.Loops ? rounds - std::floor(rounds) : std::min(rounds, 1.0)));
}

}  // namespace Engine
