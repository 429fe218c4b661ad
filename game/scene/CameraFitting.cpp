#include "game/scene/CameraFitting.h"

#include <algorithm>
#include <chrono>

#include "base/Console.h"
#include "engine/graphics/Screen.h"
#include "game/hud/HudLayout.h"
#include "game/ui/SafeAreaUtils.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr float CameraHeight = 10;
constexpr float GrowthStep = 0.2f;
constexpr int MostGrowthSteps = 1000;
constexpr float TopBarSize = 50;
constexpr float BaseDpi = 96;

Rect SafeGameplayArea() {
  const Rect safe = SafeAreaUtils::GetScreenSafeArea();
  const float top = std::max(TopBarSize * Screen::Current().Dpi / BaseDpi, HudLayout::TopInset);
  const Vector2 bottomLeft{HudLayout::SideInset, HudLayout::BottomInset};
  return {safe.Min + bottomLeft, safe.Size - bottomLeft - Vector2(HudLayout::SideInset, top)};
}

/// The corners of each vehicle and of the cells that pedestrians and lights take up.
std::vector<Vector3> OutlineOfElements(const LevelPresentation& presentation) {
  std::vector<Vector3> points;
  const auto addBox = [&points](const Transform& placed, Vector3 middle, Vector2 size) {
    for (const float side : {-0.5f, 0.5f}) {
      for (const float end : {-0.5f, 0.5f}) {
        points.push_back(placed.Apply(middle + Vector3(side * size.x, 0, end * size.y)));
      }
    }
  };
  const auto addCell = [&](Vector3 middle) { addBox({}, middle, Vector2(1)); };

  for (const Car* car : presentation.Cars) addBox(car->Object().InWorld(), car->Middle(), car->Size());
  for (const BoardPedestrian& pedestrian : presentation.GetBoard().Pedestrians) {
    addCell(pedestrian.From);
    addCell(pedestrian.To);
  }
  for (const TrafficLight* light : presentation.TrafficLights) {
    addCell(light->Object().Position());
    addBox(light->Model().InWorld(), TrafficLight::PostMiddle, TrafficLight::PostSize);
  }
  return points;
}

std::vector<Vector3> PointsToShow(const CameraConfig& config, const LevelData& level,
                                  const LevelPresentation& presentation) {
  if (config.BasedOnCars) return OutlineOfElements(presentation);
  if (config.BasedOnMap) return {{0, 0, 0}, {level.Width, 0, 0}, {0, 0, level.Depth}, {level.Width, 0, level.Depth}};
  return {};
}

}  // namespace

bool IsOutOfSafeGameplayArea(const Camera& camera, Vector3 point) {
  return !SafeGameplayArea().Contains(camera.View().WorldToScreen(point));
}

void AdjustCamera(Camera& camera, const CameraConfig& config, const LevelData& level,
                  const LevelPresentation& presentation) {
  const auto start = std::chrono::steady_clock::now();
  camera.Object().SetPosition(Vector3(level.Width - 1, 0, level.Depth - 1) / 2.0f + Base::UpAxis * CameraHeight);
  // A missing key reads as zero, which no projection survives.
  camera.OrthographicSize = std::max(config.InitialSize, GrowthStep);

  const std::vector<Vector3> points = PointsToShow(config, level, presentation);
  const auto isOutside = [&camera](Vector3 point) { return IsOutOfSafeGameplayArea(camera, point); };
  for (int step = 0; step < MostGrowthSteps && std::ranges::any_of(points, isOutside); ++step) {
    camera.OrthographicSize += GrowthStep;
  }

  const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Base::Console::Log("Camera adjustment execution Time: {} ms", elapsed.count());
}

}  // namespace Traffic
