#include "engine/animation/TweenPlayer.h"

#include "base/Console.h"

namespace Engine {

void Playback::Advance(Seconds elapsed) {
  timeInStep += elapsed;
  while (IsPlaying()) {
    const Sequence::Step& step = steps[next];
    if (timeInStep < step.Duration) {
      return step.Apply(Eased(step.Curve, static_cast<float>(timeInStep / step.Duration)));
    }

    // The step is over before it is told so, in case it stops or completes its own sequence.
    timeInStep -= step.Duration;
    ++next;
    step.Apply(1);
  }
}

Tween TweenPlayer::Play(const Sequence& sequence, Lifeline owner) {
  return Tween(playbacks.emplace_back(std::make_shared<Playback>(sequence, std::move(owner))));
}

void TweenPlayer::Advance(Seconds elapsed) {
  // Those that start along the way wait for the next frame.
  for (std::size_t i = 0, count = playbacks.size(); i < count; ++i) {
    Base::Console::CallAndReport([&] { playbacks[i]->Advance(elapsed); });
  }
  std::erase_if(playbacks, [](const auto& playback) { return !playback->IsPlaying(); });
}

}  // namespace Engine
