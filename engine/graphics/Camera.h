#pragma once

#include "engine/graphics/Painter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What a camera sees at one moment.
struct Projection {
  Transform Eye;
  float PixelsPerUnit;
  Vector2 ScreenCenter;

  /// The third coordinate is the distance in front of the camera.
  [[nodiscard]] Vector3 WorldToScreen(Vector3 point) const;
  [[nodiscard]] Vector3 ScreenToWorld(Vector3 point) const;
  [[nodiscard]] Ray RayThrough(Vector2 screenPoint) const;

  /// Maps the object's x–z plane to the screen: its right is x and its forward is y.
  [[nodiscard]] Affine PlaneToScreen(const Transform& object) const;
};

/// An orthographic camera. It turns its object to look straight down, with the world's z at the top of the screen.
class Camera : public Component {
 public:
  /// Half of the height that is seen, in world units.
  float OrthographicSize = 5;
  Color Background = Black;

  /// The first enabled camera, if any.
  [[nodiscard]] static Camera* Main();

  [[nodiscard]] Projection View() const;

  /// Draws the background and every active Renderer.
  void Draw(IPainter& painter) const;

 private:
  void OnCreate() override;
};

}  // namespace Engine
