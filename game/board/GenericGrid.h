#pragma once

#include <concepts>

#include "engine/scene/SceneObject.h"

namespace Traffic {

/// Something that was placed on a cell.
class GridElement : public Engine::Component {
 public:
  int X = 0;
  int Z = 0;
};

/// One layer of the board; its object's children are the layer's elements.
class GenericGrid : public Engine::Component {
 public:
  int Depth = 0;
  int Width = 0;

  void Reset(int width, int depth);
  void DestroyChildren();

  /// The template must add a T.
  template <std::derived_from<GridElement> T>
  T& InstantiateAt(int x, int z, const Engine::Template& build) {
    return Place(x, z, build).Require<T>();
  }

  /// A terrain piece that is only scenery.
  Engine::SceneObject& InstantiateFakeAt(int x, int z, const Engine::Template& terrain);

  /// Last child first.
  template <class T>
  void ForEachChild(std::invocable<T&> auto action) const {
    const auto children = Object().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (T* const element = (*child)->Get<T>()) action(*element);
    }
  }

  void Replace(GridElement& existing, const Engine::Template& build);

 private:
  Engine::SceneObject& Place(int x, int z, const Engine::Template& build);
};

}  // namespace Traffic
