#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "game/levels/RemoteConfig.h"
#include "game/rules/LevelObserver.h"
#include "game/rules/LoseConditions.h"
#include "game/rules/ManualTimer.h"
#include "game/rules/WinConditions.h"
#include "game/simulation/BoosterDatabase.h"
#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// One level in play, from its first step to its win. Time passes only in FixedUpdate and Update.
class LevelSession {
 public:
  static constexpr int RedLightMoves = 2;
  static constexpr int RedLightCrashes = 1;

  /// The level comes from LoadLevel or PrepareLevel. The boosters, the host and the observer must outlive this object.
  LevelSession(const LevelData& level, const RemoteConfigPayload& config, const BoosterDatabase& boosters,
               ILevelHost& host, ILevelObserver& observer);
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  /// One step of FixedDeltaTime.
  void FixedUpdate();
  /// Once a frame: tests the time limit and runs the idle hint.
  void Update(float deltaTime);

  [[nodiscard]] bool AcceptsTaps() const { return MovesAllowed() > 0 && !isPlayingCollidedAnimation; }
  /// Queues a move for the next step, if taps are accepted.
  void OnClickCar(int car);
  /// Queues a use for that many passes from now. It holds back the moves that are tapped meanwhile.
  void UseBooster(std::string_view id, int delayFrames = 0);
  void UseBoosterOnCar(std::string_view id, int car);

  /// Play goes on when every pause has had its resume.
  void Pause();
  void Resume();
  /// The player has paid for the open offer: its limit is extended and play goes on.
  void AcceptContinue();

  [[nodiscard]] const Board& GetBoard() const { return board; }
  [[nodiscard]] const GameState& State() const { return gameState; }
  [[nodiscard]] bool HasWon() const { return hasWon; }
  [[nodiscard]] bool IsLossPending() const { return onContinueDelay; }
  [[nodiscard]] bool IsShowingCrash() const { return isPlayingCollidedAnimation; }

  [[nodiscard]] bool HasLoseCondition(LoseConditionFlag flag) const {
    return (loseConditionsFlag & static_cast<unsigned>(flag)) != 0;
  }

  /// The first of that class, or null.
  template <std::derived_from<ILoseCondition> Condition>
  [[nodiscard]] Condition* GetLoseCondition() const {
    for (const auto& condition : loseConditions) {
      if (auto* const found = dynamic_cast<Condition*>(condition.get())) return found;
    }
    return nullptr;
  }

  /// Writes the eight parameters that tell analytics how the level stands.
  void AddGameplayStatusParameters(Base::OrderedMap<std::string>& parameters) const;

 private:
  void CreateSubsystems(const BoosterDatabase& boosters, ILevelHost& host);
  void CreateConditions(const LevelData& level);

  void RunWaits();
  void RunPass();
  [[nodiscard]] bool IsInPlay() const;
  [[nodiscard]] int MovesAllowed() const;

  void OnPlayerMoveCarAccepted(int car, bool willSucceed, int comboSize);
  void OnComboPush(int active, int passive);
  void OnCrash(int active, int passive);
  void OnCarCollidedWithPedestrian(int car, int pedestrian);
  void OnCarPassThroughClosedTrafficLight(int car, int light);
  void OnCarReachedDestination(int car);
  void OnCarPickedUpByHelicopter(int car);
  void Rewind();
  void OnRewindComplete();
  void CheckAfterMove();

  void OnWin();
  void OnLose(LoseConditionType reason);
  void OpenContinueOffer();
  void ExtendLimit(LoseConditionType reason);

  const Board board;
  const LevelRewardConfig rewardConfig;
  const LevelContinueConfig continueConfig;
  ILevelObserver& observer;
  GameState gameState;
  std::vector<std::unique_ptr<IGameplaySubsystem>> subsystems;
  std::vector<std::unique_ptr<ILoseCondition>> loseConditions;
  unsigned loseConditionsFlag = 0;
  std::unique_ptr<IWinCondition> winCondition;
  std::vector<Base::Subscription> subscriptions;
  std::unique_ptr<IManualTimer> idleHintTimer;

  int currentComboSize = 0;
  int movesComboSizeHistory = 0;
  std::optional<int> lastMoveCrashRegistered;
  LoseConditionType loseReason = LoseConditionType::None;
  bool isPlayingCollidedAnimation = false;
  bool onContinueDelay = false;
  bool hasWon = false;

  int pauses = 0;
  GamePhase phaseBeforePause = GamePhase::Moving;
  bool wasContinueAcceptedInPause = false;

  // The waits end on these counts of `stepsPlayed`, which stands still in a pause and under an offer.
  int stepsPlayed = 0;
  int rewindStep = 0;
  int offerStep = 0;
  std::vector<int> slowMotionEndSteps;
};

}  // namespace Traffic
