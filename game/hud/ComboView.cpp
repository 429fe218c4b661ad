#include "game/hud/ComboView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/ui/Theme.h"
#include "game/physics/Easing.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr Color InitialColor = Color::FromBytes(255, 235, 4);
constexpr Color FinalColor = Color::FromBytes(247, 69, 69);
constexpr float PopsPerSecond = 10;

std::string ColorDigitsFor(int combo) {
  const float heat = std::clamp(Map(static_cast<float>(combo), 2, 5, 0, 1), 0.0f, 1.0f);
  const auto byte = [heat](float Color::* part) {
    return std::lrint(std::lerp(InitialColor.*part, FinalColor.*part, heat) * 255);
  };
  return fmt::format("{:02X}{:02X}{:02X}", byte(&Color::R), byte(&Color::G), byte(&Color::B));
}

}  // namespace

void ComboView::SetCombo(int combo) {
  animProgress = 0;
  Show();
  text->Content = fmt::format("<color=#{}><b><size=80>{}x</size></b></color>\ncombo", ColorDigitsFor(combo), combo);
  dismissal.Cancel();
  dismissal = Invoke(2s, [this] { Dismiss(); });
}

float ComboView::EaseOutElastic(float x) {
  constexpr float C4 = 2 * std::numbers::pi_v<float> / 3;
  if (x == 0 || x == 1) return x;
  return std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * C4) + 1;
}

void ComboView::OnCreate() {
  // The markup fixes the number's size, so the whole banner is enlarged instead. It covers the title and the first
  // counters for a moment, in the band that the board leaves free, so that it covers no vehicle.
  SceneObject& banner = AddRectangle(Object(), "Banner", Placement::At(Anchor::Top, {0, -200}, {400, 160}));
  banner.Add<Image>(Sprite{"art/ui/card.svg"}, 64.0f);
  banner.Local.Scale = Vector3(1.2f);
  banner.Require<RectTransform>().Degrees = 6;
  text = &AddWidget<Text>(banner, "Text", {}, "", Theme::Outlined(40));
  Dismiss();
}

void ComboView::OnUpdate(float deltaTime) {
  if (animProgress >= 1) return;
  animProgress += deltaTime * PopsPerSecond;
  text->Object().Local.Scale = Vector3(EaseOutElastic(animProgress));
}

}  // namespace Traffic
