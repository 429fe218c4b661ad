/*
 * Plays sequences on copies of their steps until they end, are stopped or lose their owner.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ambient.h"
#include "engine/animation/Tween.h"

namespace Engine {

/// One sequence being played.
class Playback {
 public:
  Playback(const Sequence& sequence, Lifeline owner) : steps(sequence.steps), owner(std::move(owner)) {}

  [[nodiscard]] bool IsPlaying() const { return next < steps.size() && owner.IsAlive(); }
  // Only moves past the last step; TweenPlayer::Advance erases the playback afterwards.
  void Stop() { next = steps.size(); }
  void Advance(Seconds elapsed);

 private:
  std::vector<Sequence::Step> steps;
  Lifeline owner;
  std::size_t next = 0;
  Seconds timeInStep{0};
};

class TweenPlayer : public Ambient<TweenPlayer> {
 public:
  Tween Play(const Sequence& sequence, Lifeline owner);
  void Advance(Seconds elapsed);

 private:
  // The only lasting owners: once erased here, a Tween's weak pointer expires.
  std::vector<std::shared_ptr<Playback>> playbacks;
};

}  // namespace Engine
