/*
 * Describes each effect as a set of particle bursts and swelling pictures that are added to an
 * object handed in. The builders set neither place nor lifetime: LevelEffects passes them to
 * Instantiate, then poses the object and destroys it after a fixed time. Anything lengthened here
 * must still fit into that time, or it is cut off.
 */
#include "game/effects/EffectTemplates.h"

#include "engine/graphics/ParticleSystem.h"
#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr Color Yellow = Color::Hex(0xFFD033);
constexpr Color PaleYellow = Color::Hex(0xFFE98A);
constexpr Color Orange = Color::Hex(0xFF9A2E);
constexpr Color Smoke = Color::Hex(0xD5DBE8);
constexpr Color Ice = Color::Hex(0xB4E8FF);

void Emit(SceneObject& effect, ParticleSettings settings) {
  effect.Add<ParticleSystem>(std::move(settings), DrawOrder::Effect);
}

/// A picture that swells to its size, and then fades.
struct Flash {
  Sprite Picture;
  Color Tint = White;
  float Size = 1;
  // Shapes the swelling only; the fade is linear whatever is chosen here.
  Ease Curve = Ease::OutQuad;
  Seconds Duration{0.45};
};

// The picture starts at a quarter of its size, and the two animations overlap. With a duration of
// 0.5 s it is full size at 0.3 s, but starts to fade at 0.25 s and is gone at 0.5 s.
void Show(SceneObject& effect, const Flash& flash) {
  auto& sprite = effect.Add<SpriteRenderer>(flash.Picture, Vector2(flash.Size / 4), DrawOrder::Effect);
  sprite.Tint = flash.Tint;
  sprite.Animate(Sequence().To(sprite.Size, Vector2(flash.Size), flash.Duration * 0.6, flash.Curve));
  sprite.Animate(Sequence().Wait(flash.Duration / 2).To(sprite.Tint.A, 0, flash.Duration / 2, Ease::Linear));
}

// Speed and lifetime are upper bounds, from which the lower ones follow: Stars(8, 6, 0.8f) gives
// speeds of 3 to 6 and lifetimes of 0.56 to 0.8 s.
ParticleSettings Stars(int count, float speed, float lifetime) {
  return {.Picture = {"art/effects/star.svg"},
          .Tints = {Yellow, PaleYellow, Orange},
          .Count = count,
          .Lifetime = {lifetime * 0.7f, lifetime},
          .Speed = {speed / 2, speed},
          .DegreesPerSecond = {-300, 300},
          .Size = {0.3f, 0.55f},
          .FinalScale = 0.5f};
}

// Puffs end at one and a half times their size, as smoke spreads, where stars shrink to half.
ParticleSettings Puffs(int count, Color tint) {
  return {.Picture = {"art/effects/puff.svg"},
          .Tints = {tint},
          .Count = count,
          .EmitterRadius = 0.3f,
          .Lifetime = {0.35f, 0.6f},
          .Speed = {1, 3},
          .DegreesPerSecond = {-90, 90},
          .Size = {0.4f, 0.65f},
          .FinalScale = 1.5f};
}

}  // namespace

void BuildCarExitFX(SceneObject& effect) {
  Emit(effect, Puffs(6, White.Faded(0.85f)));
  Emit(effect, Stars(8, 6, 0.8f));
}

void BuildComboImpactFX(SceneObject& effect) {
  Show(effect, {.Picture = {"art/effects/ring.svg"}, .Tint = PaleYellow, .Size = 3});
  Show(effect, {.Picture = {"art/effects/spark.svg"}, .Size = 1.8f, .Duration = 0.3s});
  // The lifetime of 0.48 s just fits the 0.5 s that PlayComboImpact gives the object.
  Emit(effect, Stars(12, 9, 0.48f));
}

void BuildCrashFX(SceneObject& effect) {
  Emit(effect, Puffs(9, Smoke));
  Emit(effect, Stars(7, 7, 0.6f));
  // OutBack overshoots, so the burst is briefly larger than 1.7 before it settles.
  Show(effect, {.Picture = {"art/effects/crash_burst.svg"}, .Size = 1.7f, .Curve = Ease::OutBack, .Duration = 0.5s});
}

void BuildPedestrianHitFX(SceneObject& effect) {
  Show(effect, {.Picture = {"art/effects/ring.svg"}, .Tint = Color::Hex(0xF4524D), .Size = 2.4f});
  Emit(effect, Stars(9, 5, 0.9f));
}

void BuildFreezeFX(SceneObject& effect) {
  Show(effect, {.Picture = {"art/effects/ring.svg"}, .Tint = Ice, .Size = 1.4f, .Duration = 0.7s});
  // The sizes look tiny because PlayOnScreen scales the object by the camera's orthographic size.
  // The last flake appears at 1.2 s and lives for up to 1.7 s, which makes 2.9 s of the 3 s that
  // PlayFreeze allows.
  Emit(effect, {.Picture = {"art/effects/snowflake.svg"},
                .Count = 90,
                .EmissionTime = 1.2f,
                .EmitterRadius = 0.85f,
                .Lifetime = {1, 1.7f},
                .Speed = {0.05f, 0.25f},
                .DegreesPerSecond = {-70, 70},
                .Size = {0.04f, 0.12f},
                .FinalScale = 1.3f});
}

void BuildWinFX(SceneObject& effect) {
  // The same sum as for the snow: 0.2 s of emission and 1.7 s of life end within the 2 s of
  // PlayWin.
  Emit(effect, {.Picture = {"art/effects/confetti.svg"},
                .Tints = {Yellow, Color::Hex(0xF4524D), Color::Hex(0x3A9FF5), Color::Hex(0xFF7DB3),
                          Color::Hex(0x9D6EF2), White},
                .Count = 120,
                .EmissionTime = 0.2f,
                .Lifetime = {1.1f, 1.7f},
                .Speed = {0.3f, 1.4f},
                .DegreesPerSecond = {-500, 500},
                .Size = {0.035f, 0.06f}});
}

}  // namespace Traffic
