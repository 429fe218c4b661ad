#include "game/simulation/SnapshotBasedRewindSystem.h"

namespace Traffic {

SnapshotBasedRewindSystem::SnapshotBasedRewindSystem(GameState& gameState, std::function<void()> finishedRewinding)
    : BaseGameplaySubsystem(gameState), finishedRewinding(std::move(finishedRewinding)) {
  // A move in the very first pass needs a state to go back to.
  Record();
}

void SnapshotBasedRewindSystem::Tick(float) {
  if (gameState.Phase == GamePhase::Moving) {
    Record();
  } else if (gameState.Phase == GamePhase::Rewinding) {
    PlayBack();
  }
}

void SnapshotBasedRewindSystem::Record() {
  if (count == MaxSnapshots) DropOldest();
  gameState.Clone(FromOldest(count++));
}

void SnapshotBasedRewindSystem::PlayBack() {
  while (count > 1 && FromOldest(0).FrameCount < gameState.ShouldRewindSinceFrame) DropOldest();
  gameState.Hydrate(FromOldest(--count));
  if (count > 0) return;
  // So does a move in the pass after this one.
  Record();
  finishedRewinding();
}

void SnapshotBasedRewindSystem::DropOldest() {
  oldest = (oldest + 1) % MaxSnapshots;
  --count;
}

}  // namespace Traffic
