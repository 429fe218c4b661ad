#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// While moving, keeps a snapshot of every pass. While rewinding, restores one a pass, back to just before the last
/// move.
class SnapshotBasedRewindSystem final : public BaseGameplaySubsystem {
 public:
  static constexpr std::size_t MaxSnapshots = 1000;

  SnapshotBasedRewindSystem(GameState& gameState, std::function<void()> finishedRewinding);

  void Tick(float deltaTime) override;

 private:
  void Record();
  void PlayBack();
  void DropOldest();
  [[nodiscard]] Snapshot& FromOldest(std::size_t offset) { return snapshots[(oldest + offset) % MaxSnapshots]; }

  std::function<void()> finishedRewinding;
  // A ring that is never empty between ticks. A slot keeps its memory for the next lap.
  std::vector<Snapshot> snapshots{MaxSnapshots};
  std::size_t oldest = 0;
  std::size_t count = 0;
};

}  // namespace Traffic
