/*
 * Plays a running level unattended: an update that passes all the checks has the hint score the
 * cars and clicks the best one through the engine. Play and the space key share the `running`
 * flag, and `nextRun` spaces out the attempts.
 */
#include "game/tools/GameplayBot.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/loop/Time.h"
#include "engine/ui/Input.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

void GameplayBot::Play() {
  if (auto* const limit = engine.Session().GetLoseCondition<PedestrianDeathLoseCondition>()) {
    limit->DeathsAllowed = 1000;
  }
  Base::Console::Log("[BOT] Will run");
  running = true;
}

void GameplayBot::OnUpdate(float /*deltaTime*/) {
  // For a running bot, exchange stops it and returns true, which skips Play; for a stopped one it
  // returns false and Play starts it.
  if (Input::Current().WentDown(KeyCode::Space) && !std::exchange(running, false)) Play();

  const GameState& state = engine.Session().State();
  const Seconds now = Time::Current().Now();
  if (!running || now < nextRun || state.Phase != GamePhase::Moving || state.IsMoveUnresolved()) return;
  // The hint doesn't look at the lights, and a red one costs a crash: set off only early in a green phase.
  const auto isLongGreen = [](const TrafficLightState& light) {
    return light.IsOpen && light.RemainingTimeInState > 3;
  };
  // A level without lights passes, since all_of is true for an empty list.
  if (!std::ranges::all_of(state.TrafficLights, isLongGreen)) return;
  MoveBestCar();
  // Set even when no car was found, so the next try and its log lines also wait a second.
  nextRun = now + 1s;
}

void GameplayBot::MoveBestCar() {
  const Board& board = engine.Session().GetBoard();
  const std::vector<CarScore> scores = HintIngameBooster::ScoreCars(engine.Session().State(), board);
  for (const CarScore& score : scores) {
    Base::Console::Log("[bot] car {} will make combo with {} cars", board.Cars[score.Car].Name, score.ComboCars);
  }

  const auto best = HintIngameBooster::BestOf(scores);
  if (!best) return Base::Console::Log("[BOT] No car to move");
  Base::Console::Log("[BOT] Will move car {}", board.Cars[*best].Name);
  engine.OnClickCar(*best);
}

}  // namespace Traffic
