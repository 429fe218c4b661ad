/*
 * Plays one fixed game and condenses its state after every step into a single number.
 * PlayScriptedGame taps four times with fixed waits in between, and StateHash takes in each state
 * field by field. Since the hash depends on the order of the values, adding, dropping or moving a
 * field changes the result even if the game plays the same.
 */
#include "tests/game/rules/ScriptedGame.h"

#include <bit>

#include "tests/support/PlayedLevel.h"

namespace Testing {
namespace {

using namespace Traffic;

// FNV-1a over values, never over memory, where padding lies.
class StateHash {
 public:
  [[nodiscard]] std::uint64_t Value() const { return hash; }

  void Add(const GameState& state) {
    // The phase is cast because a scoped enum does not convert to int by itself. Flags need no
    // cast, since bool is promoted to int.
    AddAll(state.FrameCount, state.ShouldRewindSinceFrame, state.SecondsElapsed, state.MovesMade, state.Crashes,
           state.PedestriansKilled, static_cast<int>(state.Phase), state.TimeScale);
    for (const CarSimulationState& car : state.Cars) {
      AddAll(car.IsMoving, car.HasCompletedItsAction, car.IsGuaranteedToSucceed, car.ReachedDestination,
             car.NavigationProgress, car.JustAcceptsCollisionsWithThisIdDueToCombo, car.PhysicsObject);
    }
    for (const PedestrianSimulationState& pedestrian : state.Pedestrians) {
      AddAll(pedestrian.IsActive, pedestrian.Progress, pedestrian.Direction, pedestrian.CurrentWaitingTime,
             pedestrian.PhysicsObject);
    }
    for (const TrafficLightState& light : state.TrafficLights) AddAll(light.IsOpen, light.RemainingTimeInState);
  }

 private:
  // The comma fold runs from left to right, so the values enter the hash in the order written.
  void AddAll(const auto&... values) { (Add(values), ...); }

  void Add(int number) {
    // Shifting takes the lowest byte first on every processor, whatever its byte order. The
    // multiplication wraps modulo 2^64, as unsigned arithmetic does.
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((number >> shift) & 0xff)) * 0x100000001b3;
  }
  // The exact bits count: a difference in the last place shows, and so does 0 against -0.
  void Add(float number) { Add(std::bit_cast<int>(number)); }
  void Add(Base::Vector3 vector) { AddAll(vector.x, vector.y, vector.z); }
  void Add(const PhysicsObject& body) {
    AddAll(body.Position, body.Rotation.w, body.Rotation.x, body.Rotation.y, body.Rotation.z,
           body.ColliderBounds.Center, body.ColliderBounds.Extents);
  }

  std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

ScriptedGame PlayScriptedGame() {
  LevelData level = TwoJunctions({CarAt(1, 3, 90, MovementType::TurnLeft), CarAt(4, 7, 0, MovementType::TurnRight),
                                  CarAt(7, 9, 270), CarAt(4, 1, 0, MovementType::TurnRight)});
  level.Pedestrians = {{{7, 0, 2}, {7, 0, 4}}};
  level.Lights = {{6, 3}};

  PlayedLevel game(level);
  StateHash hash;
  // The waits are fixed numbers of steps, not conditions, so 410 states are hashed in any run.
  const auto tapAndWait = [&](int car, int steps) {
    game.Session.OnClickCar(car);
    for (int step = 0; step < steps; ++step) {
      game.Step();
      hash.Add(game.State);
    }
  };
  // This first move fails, because the pushed vehicle 1 runs into vehicle 2. Once vehicle 2 has
  // left, the same tap succeeds.
  tapAndWait(0, 150);
  tapAndWait(2, 50);
  tapAndWait(0, 160);
  tapAndWait(3, 50);
  return {hash.Value(), game.TakeEvents()};
}

}  // namespace Testing
