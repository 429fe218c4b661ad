#pragma once

#include "engine/scene/Component.h"

namespace Corvana::Services::DateTime {

/// Drives trusted time from a hidden object that outlasts every scene: its start, every frame, and the pauses.
class SafeDateTimeEngineListener final : public Engine::Component {
 public:
  /// There is only one in a run: another call gets a warning and changes nothing.
  static void Create();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};

}  // namespace Corvana::Services::DateTime
