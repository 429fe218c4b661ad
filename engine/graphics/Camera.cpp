/*
 * Converts between world and screen for an orthographic camera and draws the scene through it.
 * View takes a snapshot of the camera's placement and the screen size, and Draw uses that one
 * snapshot for all renderers.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/graphics/Renderers.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace Engine {

Vector3 Projection::WorldToScreen(Vector3 point) const {
  const Vector3 seen = Eye.Undo(point);
  return {ScreenCenter + Vector2(seen) * PixelsPerUnit, seen.z};
}

Vector3 Projection::ScreenToWorld(Vector3 point) const {
  return Eye.Apply(Vector3((Vector2(point) - ScreenCenter) / PixelsPerUnit, point.z));
}

Ray Projection::RayThrough(Vector2 screenPoint) const { return {ScreenToWorld({screenPoint, 0}), Eye.Forward()}; }

Affine Projection::PlaneToScreen(const Transform& object) const {
  // The conjugate of a unit rotation is its inverse, which turns a world axis into the camera's
  // own; dropping z then flattens it.
  const auto onScreen = [this](Vector3 axis) { return Vector2(glm::conjugate(Eye.Rotation) * axis) * PixelsPerUnit; };
  return {onScreen(object.Right() * object.Scale.x), onScreen(object.Forward() * object.Scale.z),
          WorldToScreen(object.Position)};
}

Camera* Camera::Main() { return World::Current().Root().GetInChildren<Camera>(); }

Projection Camera::View() const {
  const Transform placed = Object().InWorld();
  // Half the screen shows OrthographicSize units: at a height of 1000 pixels and a size of 5, that
  // is 500 / 5 = 100 pixels per unit.
  const Vector2 center = Screen::Current().Size / 2.0f;
  return {
      .Eye = {placed.Position, placed.Rotation}, .PixelsPerUnit = center.y / OrthographicSize, .ScreenCenter = center};
}

void Camera::Draw(IPainter& painter) const {
  DrawSprite(painter, {}, {.Size = Screen::Current().Size}, {}, Background);

  auto renderers = World::Current().Root().GetAllInChildren<Renderer>();
  // Stable, so renderers of equal Order keep the order in which they were found.
  std::ranges::stable_sort(renderers, {}, &Renderer::Order);
  const Projection view = View();
  for (Renderer* renderer : renderers) renderer->Draw(painter, view.PlaneToScreen(renderer->Object().InWorld()));
}

void Camera::OnCreate() { Object().SetRotation(Base::RotationAbout(Base::RightAxis, 90)); }

}  // namespace Engine
