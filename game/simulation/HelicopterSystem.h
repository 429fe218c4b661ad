/*
 * Declares the stage that moves the helicopters. It reads the vehicles' original poses from the
 * board, changes the shared game state and reports a finished flight through a callback.
 */
#pragma once

#include <functional>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Flies each busy helicopter to its vehicle and away with it, in every phase.
class HelicopterSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int car)>;

  HelicopterSystem(GameState& gameState, const Board& board, std::function<Base::Vector2()> randomPointInUnitCircle,
                   Handler onCarPickedUpByHelicopter)
      : BaseGameplaySubsystem(gameState),
        board(board),
        randomPointInUnitCircle(std::move(randomPointInUnitCircle)),
        onCarPickedUpByHelicopter(std::move(onCarPickedUpByHelicopter)) {}

  void Tick(float deltaTime) override;

  // The result lies at a fixed height, outside the map's rectangle.
  [[nodiscard]] Base::Vector3 GetRandomPointOutsideOfMap() const;

 private:
  void Carry(HelicopterState& helicopter);

  const Board& board;
  // Only the direction of its result counts; the length may be anything, zero included.
  std::function<Base::Vector2()> randomPointInUnitCircle;
  // Called from within Tick when a flight ends, after its slot has been emptied.
  Handler onCarPickedUpByHelicopter;
};

}  // namespace Traffic
