/*
 * Evaluates easing curves, builds sequences and steers playing ones through weak handles. Wait and
 * Then are both expressed through Run, so Playback knows only one kind of step.
 */
#include "engine/animation/Tween.h"

#include <cstdint>

// tweeny uses the fixed-width integers without including them.
#include <tweeny/easing.h>

#include "engine/animation/TweenPlayer.h"

namespace Engine {

float Eased(Ease ease, float progress) {
  using Curves = tweeny::easing;
  const auto on = [progress](auto curve) { return curve.run(progress, 0.0f, 1.0f); };
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return on(Curves::quadraticIn);
    case Ease::OutQuad: return on(Curves::quadraticOut);
    case Ease::InOutSine: return on(Curves::sinusoidalInOut);
    case Ease::InBack: return on(Curves::backIn);
    case Ease::OutBack: return on(Curves::backOut);
    case Ease::InCircular: return on(Curves::circularIn);
  }
  return progress;
}

Sequence& Sequence::Run(Seconds duration, Ease ease, std::function<void(float)> apply) {
  steps.push_back({duration, ease, std::move(apply)});
  return *this;
}

Sequence& Sequence::Wait(Seconds duration) {
  return Run(duration, Ease::Linear, [](float) {});
}

Sequence& Sequence::Then(Job job) {
  // A step without length is over as soon as it is reached, so the job is called once, with
  // progress 1.
  return Run(Seconds(0), Ease::Linear, [job = std::move(job)](float) { job(); });
}

bool Tween::IsPlaying() const {
  const auto playing = playback.lock();
  return playing && playing->IsPlaying();
}

void Tween::Stop() const {
  if (const auto playing = playback.lock()) playing->Stop();
}

void Tween::Complete() const {
  // More time than any steps could use up, so Playback::Advance ends them all in one call, running
  // their Then jobs as well.
  if (const auto playing = playback.lock()) playing->Advance(Seconds::max());
}

}  // namespace Engine
