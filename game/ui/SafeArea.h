#pragma once

#include "engine/ui/Layout.h"
#include "game/ui/SafeAreaUtils.h"

namespace Traffic {

struct SafeAreaSide {
  /// The edge follows the safe area.
  bool Enabled = false;
  /// It also makes up for its distance to the canvas's edge.
  bool Reverse = false;
  /// Added to the inset, on an edge that has one.
  float SafeAreaExtraOffset = 0;
};

/// Keeps its rectangle inside the screen's safe area.
class SafeArea : public Engine::LayoutController {
 public:
  struct Sides {
    SafeAreaSide Top;
    SafeAreaSide Bottom;
    SafeAreaSide Left;
    SafeAreaSide Right;
  };

  explicit SafeArea(const Sides& sides) : sides(sides) {}

 private:
  void OnUpdate(float deltaTime) override;
  void LayOutHorizontally() override;
  void LayOutVertically() override;

  Sides sides;
  SafeAreaUtils::SimulatedDeviceType lastSimulatedDeviceType = SafeAreaUtils::SimulatedDeviceType::None;
};

}  // namespace Traffic
