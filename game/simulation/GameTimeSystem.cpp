/*
 * Advances the frame counter, the level's clock and the two freezes by one step while the game
 * moves or rewinds.
 */
#include "game/simulation/GameTimeSystem.h"

namespace Traffic {

void GameTimeSystem::Tick(float deltaTime) {
  if (gameState.Phase != GamePhase::Moving && gameState.Phase != GamePhase::Rewinding) return;
  ++gameState.FrameCount;
  // Tested before the freezes shrink, so the step in which a freeze runs out still leaves the
  // clock alone.
  if (!gameState.FreezeTime.IsActive()) gameState.SecondsElapsed += deltaTime;
  for (FreezeState* freeze : {&gameState.FreezeObstacles, &gameState.FreezeTime}) {
    freeze->RemainingTime = std::max(freeze->RemainingTime - deltaTime, 0.0f);
  }
}

}  // namespace Traffic
