/*
 * Builds limit objects from a level's configuration and lets each compare its own number with the
 * game state. Nothing here remembers an earlier raise, so listeners must expect OnLose again while
 * a limit stays reached. The factory keeps the order of the configurations, and an empty span
 * gives an empty vector.
 */
#include "game/rules/LoseConditions.h"

namespace Traffic {

void MovesLoseCondition::CheckAfterMove(const GameState& state) {
  if (HasLosed(state)) OnLose.Raise(LoseConditionType::Moves);
}

void TimeLoseCondition::CheckAfterUpdate(const GameState& state) {
  // Reaching the limit is enough: with MaxSeconds 60, an elapsed 59.9 plays on and 60.0 loses.
  if (state.SecondsElapsed >= static_cast<float>(MaxSeconds)) OnLose.Raise(LoseConditionType::Time);
}

void CrashesLoseCondition::CheckAfterMove(const GameState& state) {
  if (HasLosed(state)) OnLose.Raise(LoseConditionType::Crashes);
}

void PedestrianDeathLoseCondition::CheckAfterCollisionWithPedestrian(const GameState& state) {
  if (state.PedestriansKilled >= DeathsAllowed) OnLose.Raise(LoseConditionType::PedestrianDeath);
}

namespace LoseConditionFactory {

std::vector<std::unique_ptr<ILoseCondition>> Build(std::span<const LoseConditionConfig> configs) {
  std::vector<std::unique_ptr<ILoseCondition>> conditions;
  for (const LoseConditionConfig& config : configs) conditions.push_back(InnerBuild(config));
  return conditions;
}

std::vector<std::unique_ptr<ILoseCondition>> Build(const LoseConditionConfig& config) {
  // The span only views the caller's object during this call, which is enough because the result
  // holds newly built conditions.
  return Build(std::span(&config, 1));
}

std::unique_ptr<ILoseCondition> InnerBuild(const LoseConditionConfig& config) {
  switch (config.Type) {
    case LoseConditionType::None: return std::make_unique<NoneCondition>();
    case LoseConditionType::Moves: return std::make_unique<MovesLoseCondition>(config.IntParams);
    case LoseConditionType::Time: return std::make_unique<TimeLoseCondition>(config.IntParams);
    case LoseConditionType::Crashes: return std::make_unique<CrashesLoseCondition>(config.IntParams);
    case LoseConditionType::PedestrianDeath: break;
  }
  throw std::out_of_range("A level can't name the lose condition " + Base::EnumName(config.Type));
}

}  // namespace LoseConditionFactory
}  // namespace Traffic
