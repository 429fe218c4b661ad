#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component that arranges its own rectangle or its children's, at the end of a frame in which it was enabled,
/// marked, resized or given another parent.
class LayoutController : public Component {
 public:
  void MarkForRebuild() { isMarked = true; }
  void RebuildNow();

 protected:
  void OnEnable() override { MarkForRebuild(); }

  [[nodiscard]] RectTransform& Rectangle() const;

 private:
  virtual void LayOutHorizontally() {}
  virtual void LayOutVertically() {}

  void OnLayout() final;

  bool isMarked = true;
  Vector2 lastSize{0};
  const SceneObject* lastParent = nullptr;
};

/// What a child asks of a HorizontalLayout: a width of its own, and a share of what is left over.
class LayoutElement : public Component {
 public:
  LayoutElement(float preferredWidth, float flexibleWidth)
      : PreferredWidth(preferredWidth), FlexibleWidth(flexibleWidth) {}

  float PreferredWidth;
  float FlexibleWidth;
};

/// Sets the active children that have a LayoutElement side by side, centred when none is flexible. It leaves their
/// heights alone, and follows changes frame by frame.
class HorizontalLayout : public LayoutController {
 public:
  explicit HorizontalLayout(float spacing = 0) : Spacing(spacing) {}

  float Spacing;

 private:
  void OnLateUpdate(float /*deltaTime*/) override { MarkForRebuild(); }
  void LayOutHorizontally() override;
};

}  // namespace Engine
