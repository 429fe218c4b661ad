/*
 * Fits the camera to a level by trial: AdjustCamera centres it, then enlarges its view in small
 * steps until none of the chosen points lies outside the gameplay area. That area is the screen's
 * safe area less the room for the HUD, and it is worked out again for each point tested. The
 * configuration decides whether vehicles and fixtures, the map's corners or nothing must fit.
 */
#include "game/scene/CameraFitting.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>

#include "base/Console.h"
#include "engine/graphics/Screen.h"
#include "game/hud/HudLayout.h"
#include "game/ui/SafeAreaUtils.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr float CameraHeight = 10;
constexpr float GrowthStep = 0.2f;
// Ends the search when a point never comes into view. At 0.2 a step, the size grows by at most
// 200.
constexpr int MostGrowthSteps = 1000;
constexpr float TopBarSize = 50;
constexpr float BaseDpi = 96;

Rect SafeGameplayArea() {
  const Rect safe = SafeAreaUtils::GetScreenSafeArea();
  // The bar's size is scaled by the screen's density, so at 192 dpi it takes 50 * 192 / 96 = 100
  // pixels. The larger of the two insets covers both the bar and the HUD.
  const float top = std::max(TopBarSize * Screen::Current().Dpi / BaseDpi, HudLayout::TopInset);
  const Vector2 bottomLeft{HudLayout::SideInset, HudLayout::BottomInset};
  // Moving the corner alone would push the far edges out, so the size loses the insets of both
  // sides: a width of 400 with side insets of 10 starts 10 further in and is 380 wide.
  return {safe.Min + bottomLeft, safe.Size - bottomLeft - Vector2(HudLayout::SideInset, top)};
}

std::array<Vector3, 4> CornersOf(const Transform& placed, Vector3 middle, Vector2 size) {
  const auto corner = [&](float side, float end) {
    // The second component of the size runs along z. For a size of (1, 2), corner(-1, 1) lies at
    // the middle plus (-0.5, 0, 1).
    return placed.Apply(middle + Vector3(side * size.x, 0, end * size.y) / 2.0f);
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1)};
}

/// The corners of the cells that pedestrians and lights take up, and of the lights' posts.
std::vector<Vector3> OutlineOfFixtures(const LevelPresentation& presentation) {
  std::vector<Vector3> points;
  const auto addBox = [&points](const Transform& placed, Vector3 middle, Vector2 size) {
    std::ranges::copy(CornersOf(placed, middle, size), std::back_inserter(points));
  };
  const auto addCell = [&](Vector3 middle) { addBox({}, middle, Vector2(1)); };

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
  // Tested first, so it wins when both flags are set. The vehicles are not in this list, because
  // AdjustCamera tests them itself.
  if (config.BasedOnCars) return OutlineOfFixtures(presentation);
  if (config.BasedOnMap) return {{0, 0, 0}, {level.Width, 0, 0}, {0, 0, level.Depth}, {level.Width, 0, level.Depth}};
  return {};
}

}  // namespace

bool IsOutOfSafeGameplayArea(const Camera& camera, Vector3 point) {
  return !SafeGameplayArea().Contains(camera.View().WorldToScreen(point));
}

bool IsOutOfSafeGameplayArea(const Camera& camera, const Car& car) {
  return std::ranges::any_of(CornersOf(car.Object().InWorld(), car.Middle(), car.Size()),
                             [&camera](Vector3 corner) { return IsOutOfSafeGameplayArea(camera, corner); });
}

void AdjustCamera(Camera& camera, const CameraConfig& config, const LevelData& level,
                  const LevelPresentation& presentation) {
  const auto start = std::chrono::steady_clock::now();
  camera.Object().SetPosition(Vector3(level.Width - 1, 0, level.Depth - 1) / 2.0f + Base::UpAxis * CameraHeight);
  // A missing key reads as zero, which no projection survives.
  camera.OrthographicSize = std::max(config.InitialSize, GrowthStep);

  const std::vector<Vector3> points = PointsToShow(config, level, presentation);
  // Generic, so that the same test picks the overload for a point or for a whole vehicle.
  const auto isOutside = [&camera](const auto& what) { return IsOutOfSafeGameplayArea(camera, what); };
  const auto dereference = [](const Car* car) -> const Car& { return *car; };
  const auto isAnyOutside = [&] {
    return (config.BasedOnCars && std::ranges::any_of(presentation.Cars, isOutside, dereference)) ||
           std::ranges::any_of(points, isOutside);
  };
  // With neither flag set there is nothing to test, so the loop ends at once and the initial size
  // stays.
  for (int step = 0; step < MostGrowthSteps && isAnyOutside(); ++step) {
    camera.OrthographicSize += GrowthStep;
  }

  const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Base::Console::Log("Camera adjustment execution Time: {} ms", elapsed.count());
}

}  // namespace Traffic
