/*
 * Makes the templates for ground cells and answers whether a car's collider is above one.
 */
#include "game/board/Terrain.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "game/board/Car.h"
#include "game/board/TerrainRenderer.h"

namespace Traffic {

using namespace Engine;

Template Terrain::GetTerrainTemplate(Traffic::TerrainType type) {
  // Checked when the template is requested, not later when it builds a piece.
  if (!Base::IsDefined(type)) throw std::out_of_range("The parameter \"type\" is no terrain type.");
  return [type](SceneObject& piece) {
    constexpr float Thickness = 0.1f;
    piece.Add<TerrainRenderer>();
    piece.Add<Terrain>(type);
    // Centred half its thickness down, so the slab's top is level with the object's origin.
    piece.Add<BoxCollider>(Vector3(0, -Thickness / 2, 0), Vector3(1, Thickness, 1));
  };
}

bool Terrain::IsThereAnyCarHere() const {
  // Looks half a unit above the ground, where a collider counts only if its own object has a Car.
  const Base::Bounds above{Object().Position() + Base::UpAxis / 2.0f, Vector3(0.5f)};
  return std::ranges::any_of(OverlapBox(above),
                             [](const BoxCollider* collider) { return collider->Object().Get<Car>() != nullptr; });
}

}  // namespace Traffic
