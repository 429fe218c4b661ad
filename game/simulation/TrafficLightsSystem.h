#pragma once

#include <functional>
#include <vector>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Switches the lights, and reports a vehicle that drives through red at most once between two moves.
class TrafficLightsSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int car, int light)>;

  TrafficLightsSystem(GameState& gameState, const Board& board, Handler onCarPassThroughClosedTrafficLight)
      : BaseGameplaySubsystem(gameState),
        board(board),
        onCarPassThroughClosedTrafficLight(std::move(onCarPassThroughClosedTrafficLight)),
        collisionsCache(board.Cars.size()) {}

  void Tick(float deltaTime) override;

 private:
  void ChargeCarsOnRed();

  const Board& board;
  Handler onCarPassThroughClosedTrafficLight;
  std::vector<bool> collisionsCache;
  int lastMovementFrame = 0;
  std::vector<int> drivingCars;
};

}  // namespace Traffic
