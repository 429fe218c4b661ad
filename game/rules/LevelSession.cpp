/*
 * Runs one level: FixedUpdate first settles the waits that are due, then ticks the subsystems,
 * whose callbacks change the shared GameState, tell the observer and test the win and lose
 * conditions. A crash is shown for a moment and then rewound. A loss waits a moment too, then
 * opens an offer that holds play until AcceptContinue. The phase decides which of these may run,
 * narrowed by the flags for a shown crash, a pending loss and a win.
 */
#include "game/rules/LevelSession.h"

#include <cstdint>
#include <functional>
#include <limits>

#include "base/Console.h"
#include "game/simulation/CarPlayerInputSystem.h"
#include "game/simulation/CarWaypointMovementSystem.h"
#include "game/simulation/CollisionBetweenCarsSystem.h"
#include "game/simulation/GameTimeSystem.h"
#include "game/simulation/HelicopterSystem.h"
#include "game/simulation/PedestrianSystems.h"
#include "game/simulation/PlayerInputSystem.h"
#include "game/simulation/SnapshotBasedRewindSystem.h"
#include "game/simulation/TrafficLightsSystem.h"

namespace Traffic {
namespace {

// Rounds up, but not for the error of a float.
constexpr int StepsIn(float seconds) { return static_cast<int>(seconds / FixedDeltaTime + 0.999f); }

constexpr int CrashDisplaySteps = StepsIn(0.25f);
constexpr int ContinueDelaySteps = StepsIn(0.5f);
constexpr int SlowMotionSteps = StepsIn(0.5f);
constexpr float SlowMotionScale = 0.25f;
constexpr float TutorialHintDelay = 0.1f;

// With hints switched off there is still a timer object, so its callers need no null test. A
// tutorial level shortens the delay but does not switch hints on.
std::unique_ptr<IManualTimer> CreateIdleHintTimer(const LevelData& level, const RemoteConfigPayload& config) {
  if (!config.IdleHintEnabled) return std::make_unique<DumbManualTimer>();
  const bool isTutorial = level.ShouldShowMovementTutorial() || level.ShouldShowComboTutorial();
  return std::make_unique<ManualTimer>(isTutorial ? TutorialHintDelay : config.IdleHintSecondsDelay);
}

// Both numbers come from the configuration, so their sum may not fit.
void Extend(int& limit, int extra) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and then clamped: 2147483647 + 5 stays 2147483647 instead of
  // overflowing.
  limit = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{limit} + extra, Limits::min(), Limits::max()));
}

}  // namespace

LevelSession::LevelSession(const LevelData& level, const RemoteConfigPayload& config, const BoosterDatabase& boosters,
                           ILevelHost& host, ILevelObserver& observer)
    : board(level),
      rewardConfig(config.LevelRewardConfig),
      continueConfig(config.LevelContinueConfig),
      observer(observer),
      gameState(board),
      idleHintTimer(CreateIdleHintTimer(level, config)) {
  CreateSubsystems(boosters, host);
  CreateConditions(level);
}

void LevelSession::CreateSubsystems(const BoosterDatabase& boosters, ILevelHost& host) {
  using std::make_unique;
  const auto add = [this](auto subsystem) { subsystems.push_back(std::move(subsystem)); };
  // The handlers hold a plain pointer to this session, which stays valid because the session can't
  // be copied or moved.
  const auto call = [this](auto handler) { return std::bind_front(handler, this); };

  // The order here is the order within every pass: input is handled before vehicles move, and
  // collisions are tested on the positions that result. Moving an entry changes how a level plays
  // out.
  add(make_unique<GameTimeSystem>(gameState));
  add(make_unique<PlayerInputSystem>(gameState, board, boosters, call(&LevelSession::MovesAllowed)));
  add(make_unique<PedestrianMovementSystem>(gameState, board, std::bind_front(&ILevelHost::ThrownPose, &host)));
  add(make_unique<CarPlayerInputSystem>(gameState, board, call(&LevelSession::OnPlayerMoveCarAccepted)));
  add(make_unique<CarWaypointMovementSystem>(gameState, board, call(&LevelSession::OnCarReachedDestination)));
  add(make_unique<PedestrianAndCarCollisionSystem>(gameState, call(&LevelSession::OnCarCollidedWithPedestrian)));
  add(make_unique<CollisionBetweenCarsSystem>(gameState, board, call(&LevelSession::OnCrash),
                                              call(&LevelSession::OnComboPush)));
  add(make_unique<HelicopterSystem>(gameState, board, std::bind_front(&ILevelHost::RandomPointInUnitCircle, &host),
                                    call(&LevelSession::OnCarPickedUpByHelicopter)));
  add(make_unique<TrafficLightsSystem>(gameState, board, call(&LevelSession::OnCarPassThroughClosedTrafficLight)));
  add(make_unique<SnapshotBasedRewindSystem>(gameState, call(&LevelSession::OnRewindComplete)));
}

void LevelSession::CreateConditions(const LevelData& level) {
  loseConditions = LoseConditionFactory::Build(level.EffectiveLoseConditions());
  // A board with pedestrians gets this condition whether or not the level lists it.
  if (!board.Pedestrians.empty()) loseConditions.push_back(std::make_unique<PedestrianDeathLoseCondition>(1));
  for (const auto& condition : loseConditions) {
    loseConditionsFlag |= static_cast<unsigned>(condition->Flag());
    condition->Setup(level);
    // The subscriptions are declared after the conditions, so they are destroyed before them.
    subscriptions.push_back(condition->OnLose.Subscribe([this](LoseConditionType reason) { OnLose(reason); }));
  }

  winCondition = WinConditionFactory::Build(level.WinCondition);
  winCondition->Setup(level);
  subscriptions.push_back(winCondition->OnWin.Subscribe([this] { OnWin(); }));
}

void LevelSession::FixedUpdate() {
  if (gameState.Phase == GamePhase::Moving || gameState.Phase == GamePhase::Rewinding) RunWaits();

  // A rewind gets two passes a step. The first may finish it and set the phase back to Moving, so
  // the phase is tested again before the second.
  if (gameState.Phase == GamePhase::Rewinding) {
    RunPass();
    if (gameState.Phase == GamePhase::Rewinding) RunPass();
  } else if (gameState.Phase != GamePhase::Paused && !isPlayingCollidedAnimation) {
    // A shown crash stops the passes, but RunWaits goes on counting towards its rewind. Under an
    // offer the passes still run, with a time scale of 0.
    RunPass();
  }
}

void LevelSession::RunWaits() {
  ++stepsPlayed;
  // Each combo push has its own end step, and reaching one restores full speed.
  if (std::erase(slowMotionEndSteps, stepsPlayed) > 0) gameState.TimeScale = 1;
  // This comes before the offer because Rewind changes the phase. When both are due in one step,
  // the offer is put off until the rewind has finished.
  if (isPlayingCollidedAnimation && stepsPlayed >= rewindStep) Rewind();
  // An offer in the middle of a play-back would leave the vehicles half-way back.
  if (onContinueDelay && stepsPlayed >= offerStep && gameState.Phase == GamePhase::Moving) OpenContinueOffer();
}

void LevelSession::RunPass() {
  for (const auto& subsystem : subsystems) subsystem->Tick(FixedDeltaTime * gameState.TimeScale);
}

void LevelSession::Update(float deltaTime) {
  // A pending loss does not stop these tests, but OnLose drops whatever they raise then.
  if (gameState.Phase == GamePhase::Moving && !hasWon) {
    for (const auto& condition : loseConditions) condition->CheckAfterUpdate(gameState);
  }
  if (idleHintTimer->Check(deltaTime)) {
    HintIngameBooster::HighlightBestCar(gameState, board);
    // One hint is enough until OnCarReachedDestination resets the timer.
    idleHintTimer->Disable();
  }
}

bool LevelSession::IsInPlay() const { return gameState.Phase == GamePhase::Moving && !onContinueDelay && !hasWon; }

int LevelSession::MovesAllowed() const {
  if (!IsInPlay()) return 0;
  const auto* const limit = GetLoseCondition<MovesLoseCondition>();
  if (!limit) return std::numeric_limits<int>::max();
  // With a limit of 10 and 7 moves made, 3 are left. AcceptsTaps and PlayerInputSystem both rely
  // on this count.
  return limit->HasLosed(gameState) ? 0 : limit->MaxMoves - gameState.MovesMade;
}

void LevelSession::OnClickCar(int car) {
  if (AcceptsTaps()) gameState.AddInput({.Frame = gameState.FrameCount, .MoveCar = true, .MoveCarParam = car});
}

void LevelSession::UseBooster(std::string_view id, int delayFrames) {
  gameState.AddInput(
      {.Frame = gameState.FrameCount + delayFrames, .UseBooster = true, .UseBoosterId = std::string(id)});
}

void LevelSession::UseBoosterOnCar(std::string_view id, int car) {
  gameState.AddInput(
      {.Frame = gameState.FrameCount, .UseBooster = true, .UseBoosterId = std::string(id), .UseBoosterParam = car});
}

void LevelSession::Pause() {
  // Only the first of several nested pauses saves the phase; a later one would save Paused itself,
  // and play could never go on.
  if (pauses++ == 0) phaseBeforePause = std::exchange(gameState.Phase, GamePhase::Paused);
}

void LevelSession::Resume() {
  if (pauses == 0) return;
  if (--pauses > 0) return;
  gameState.Phase = phaseBeforePause;
  // The phase must be restored first, since AcceptContinue acts only under an open offer.
  if (std::exchange(wasContinueAcceptedInPause, false)) AcceptContinue();
}

void LevelSession::OnPlayerMoveCarAccepted(int car, bool willSucceed, int comboSize) {
  observer.OnMoveAccepted(car, willSucceed, comboSize);
  gameState.IsHighlighted.assign(gameState.Cars.size(), false);
  currentComboSize = 1;
  ++gameState.MovesMade;
  // The frame before the move is where a rewind goes back to. OnCrash also uses this number to
  // tell one move from another.
  gameState.ShouldRewindSinceFrame = gameState.FrameCount - 1;
  observer.OnCountersChanged();
}

void LevelSession::OnComboPush(int active, int passive) {
  ++currentComboSize;
  ++movesComboSizeHistory;
  gameState.TimeScale = SlowMotionScale;
  slowMotionEndSteps.push_back(stepsPlayed + SlowMotionSteps);
  observer.OnComboPush(active, passive, currentComboSize);
}

void LevelSession::OnCrash(int active, int passive) {
  observer.OnCrash(active, passive);
  // Takes back what this move's pushes added. Two pushes bring the combo to 3 and the history up
  // by 2, so 2 is subtracted; the reset to 1 makes a further crash subtract nothing.
  movesComboSizeHistory -= currentComboSize - 1;
  currentComboSize = 1;
  isPlayingCollidedAnimation = true;
  rewindStep = stepsPlayed + CrashDisplaySteps;
  // A move counts as one crash at most. If it was accepted at frame 120, both of its crashes
  // compare 119, and only the first raises the counter.
  if (lastMoveCrashRegistered != gameState.ShouldRewindSinceFrame) {
    lastMoveCrashRegistered = gameState.ShouldRewindSinceFrame;
    ++gameState.Crashes;
    observer.OnCountersChanged();
  }
}

void LevelSession::OnCarCollidedWithPedestrian(int car, int pedestrian) {
  observer.OnPedestrianHit(car, pedestrian);
  ++gameState.PedestriansKilled;
  for (const auto& condition : loseConditions) condition->CheckAfterCollisionWithPedestrian(gameState);
}

void LevelSession::OnCarPassThroughClosedTrafficLight(int car, int light) {
  observer.OnRedLight(car, light);
  gameState.MovesMade += RedLightMoves;
  gameState.Crashes += RedLightCrashes;
  observer.OnCountersChanged();

  const auto* const limit = GetLoseCondition<MovesLoseCondition>();
  // The cost can jump past the limit: 9 moves made of 10 become 11. When no vehicle is standing,
  // the loss is raised here without waiting for CheckAfterMove.
  if (limit && gameState.MovesMade > limit->MaxMoves &&
      std::ranges::none_of(gameState.Cars, &CarSimulationState::IsStanding)) {
    OnLose(LoseConditionType::Moves);
  }
}

void LevelSession::OnCarReachedDestination(int car) {
  observer.OnCarLeft(car);
  // The outcome is judged only when the last moving vehicle is done, so one departure can't decide
  // a level while others still drive.
  if (gameState.IsAnyCarDriving()) return;
  idleHintTimer->Reset();
  CheckAfterMove();
}

void LevelSession::OnCarPickedUpByHelicopter(int car) {
  Base::Console::Log("Car of index {} picked up by helicopter", car);
  gameState.Cars[car].WasCarriedOff = true;
  // The flag is set before the departure is handled, so the win test already counts this vehicle.
  // One that had already left is not reported twice.
  if (!std::exchange(gameState.Cars[car].ReachedDestination, true)) OnCarReachedDestination(car);
}

void LevelSession::Rewind() {
  isPlayingCollidedAnimation = false;
  gameState.Phase = GamePhase::Rewinding;
}

void LevelSession::OnRewindComplete() {
  // The phase has to change before the tests, because OnWin and OnLose ignore anything raised
  // while rewinding.
  gameState.Phase = GamePhase::Moving;
  // The win is tested too: a helicopter may have taken the last vehicle meanwhile.
  CheckAfterMove();
}

void LevelSession::CheckAfterMove() {
  // The win goes first: a last move that clears the board wins even if it also uses up a limit.
  if (winCondition->CheckAfterMove(gameState)) return;
  for (const auto& condition : loseConditions) condition->CheckAfterMove(gameState);
}

void LevelSession::OnWin() {
  // A win during a pending loss is dropped here; AcceptContinue tests for it again.
  if (!IsInPlay()) {
    Base::Console::Log("Would call OnWin on game phase {}", Base::EnumName(gameState.Phase));
    return;
  }
  hasWon = true;
  observer.OnWon(rewardConfig.RewardFor(movesComboSizeHistory));
}

void LevelSession::OnLose(LoseConditionType reason) {
  if (!IsInPlay()) {
    Base::Console::Log("Would call OnLose on game phase {} due to {}", Base::EnumName(gameState.Phase),
                       Base::EnumName(reason));
    return;
  }
  // From here IsInPlay is false, so the first reason stands, later ones are only logged, and no
  // more taps are taken.
  onContinueDelay = true;
  loseReason = reason;
  offerStep = stepsPlayed + ContinueDelaySteps;
}

void LevelSession::OpenContinueOffer() {
  // All state is set before the observer is told, so it may call AcceptContinue from inside that
  // call.
  gameState.TimeScale = 0;
  gameState.Phase = GamePhase::ContinuePopup;
  onContinueDelay = false;
  observer.OnContinueOffered({.Reason = loseReason,
                              .Text = continueConfig.OfferText(loseReason),
                              .Price = continueConfig.PriceFor(loseReason)});
}

void LevelSession::AcceptContinue() {
  // A payment made during a pause is remembered, and the last Resume carries it out.
  if (gameState.Phase == GamePhase::Paused) wasContinueAcceptedInPause = true;
  if (gameState.Phase != GamePhase::ContinuePopup) return;

  gameState.Phase = GamePhase::Moving;
  gameState.TimeScale = 1;
  ExtendLimit(loseReason);
  observer.OnCountersChanged();
  // The extra death alone would leave the accident in place, so the move is played back as well.
  if (loseReason == LoseConditionType::PedestrianDeath) return Rewind();

  // No departure or rewind is coming that would test these: the board may have emptied while the loss was pending, and
  // red lights may have cost more moves than the continue adds.
  if (isPlayingCollidedAnimation || gameState.IsAnyCarDriving() || winCondition->CheckAfterMove(gameState)) return;
  // Only the move limit is tested again, and it may open a new offer at once.
  if (auto* const limit = GetLoseCondition<MovesLoseCondition>()) limit->CheckAfterMove(gameState);
}

void LevelSession::ExtendLimit(LoseConditionType reason) {
  using enum LoseConditionType;
  switch (reason) {
    // The pointer is not tested: a reason comes from a condition of that class, or from a handler
    // that has just found one.
    case Moves: return Extend(GetLoseCondition<MovesLoseCondition>()->MaxMoves, continueConfig.ExtraMoves);
    case Time: return Extend(GetLoseCondition<TimeLoseCondition>()->MaxSeconds, continueConfig.ExtraSeconds);
    case Crashes: return Extend(GetLoseCondition<CrashesLoseCondition>()->CrashesToLose, continueConfig.ExtraCrashes);
    // The configuration has no say here; each continue allows exactly one more death.
    case PedestrianDeath: return Extend(GetLoseCondition<PedestrianDeathLoseCondition>()->DeathsAllowed, 1);
    case None: return;
  }
}

void LevelSession::AddGameplayStatusParameters(Base::OrderedMap<std::string>& parameters) const {
  // Reports the limits the level began with, not those a continue has extended. A level without
  // the condition gets an empty text.
  const auto limit = [this]<class Condition>(const int Condition::* original) {
    const Condition* const condition = GetLoseCondition<Condition>();
    return condition ? std::to_string(condition->*original) : "";
  };
  parameters["moves_limit"] = limit(&MovesLoseCondition::OriginalMaxMoves);
  parameters["moves_made"] = std::to_string(gameState.MovesMade);
  parameters["crashes_limit"] = limit(&CrashesLoseCondition::OriginalCrashesToLose);
  parameters["crashes"] = std::to_string(gameState.Crashes);
  parameters["time_limit"] = limit(&TimeLoseCondition::OriginalMaxSeconds);
  // Rounds to the nearest second, so 12.6 is written as 13.
  parameters["seconds_elapsed"] = std::to_string(std::lrint(gameState.SecondsElapsed));
  parameters["cars_total"] = std::to_string(gameState.CarCount());
  parameters["cars_exited"] = std::to_string(gameState.CarsExited());
}

}  // namespace Traffic
