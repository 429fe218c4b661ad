/*
 * Fills and empties one layer of the board by adding and destroying children of its object.
 */
#include "game/board/GenericGrid.h"

#include "engine/physics/BoxCollider.h"
#include "game/board/Terrain.h"

namespace Traffic {

using namespace Engine;

void GenericGrid::Reset(int width, int depth) {
  Width = width;
  Depth = depth;
  DestroyChildren();
}

void GenericGrid::DestroyChildren() {
  // The loop consumes its own copy of the list, so destroying a child cannot disturb it.
  for (auto children = Object().Children(); !children.empty(); children.pop_back()) children.back()->Destroy();
}

SceneObject& GenericGrid::InstantiateFakeAt(int x, int z, const Template& terrain) {
  return Object().Instantiate("fake", [&](SceneObject& piece) {
    terrain(piece);
    piece.Local.Position = {x, 0, z};
    // Without these two, the piece is no Terrain element and nothing to collide with.
    piece.Require<Terrain>().Destroy();
    piece.Require<BoxCollider>().Destroy();
  });
}

void GenericGrid::Replace(GridElement& existing, const Template& build) {
  Place(existing.X, existing.Z, build);
  existing.Object().Destroy();
}

SceneObject& GenericGrid::Place(int x, int z, const Template& build) {
  return Object().Instantiate("Element", [&](SceneObject& object) {
    object.Local.Position = {x, 0, z};
    build(object);
    // The template must have added the element by now.
    auto& element = object.Require<GridElement>();
    element.X = x;
    element.Z = z;
  });
}

}  // namespace Traffic
