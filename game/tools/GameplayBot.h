#pragma once

#include "game/scene/GameplayEngine.h"

namespace Traffic {

/// Plays the level as the hint would, a tap a second. The space key starts and stops it.
class GameplayBot : public Engine::Component {
 public:
  explicit GameplayBot(GameplayEngine& engine) : engine(engine) {}

  /// From now on, hitting pedestrians does not lose the level.
  void Play();

 private:
  void OnUpdate(float deltaTime) override;
  void MoveBestCar();

  GameplayEngine& engine;
  bool running = false;
  Engine::Seconds nextRun{0};
};

}  // namespace Traffic
