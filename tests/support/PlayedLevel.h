#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "game/rules/LevelSession.h"
#include "tests/support/Levels.h"

namespace Testing {

/// A level in play, with a frame after every fixed step, and a line for each thing that happened in it.
class PlayedLevel : private Traffic::ILevelObserver {
 public:
  explicit PlayedLevel(const Traffic::LevelData& level,
                       const Traffic::RemoteConfigPayload& config = Traffic::RemoteConfigPayload::BuiltInDefaults())
      : Session(level, config, Boosters, Host, *this) {}

  Traffic::BoosterDatabase Boosters = Traffic::BoosterDatabase::Standard();
  StillHost Host;
  Traffic::LevelSession Session;
  const Traffic::GameState& State = Session.State();

  void Step(int steps = 1) {
    for (int step = 0; step < steps; ++step) {
      Session.FixedUpdate();
      Session.Update(Traffic::FixedDeltaTime);
    }
  }

  /// The steps it took; it gives up after a simulated minute.
  int StepUntil(std::predicate auto isDone) {
    int steps = 0;
    for (; steps < 3000 && !isDone(); ++steps) Step();
    return steps;
  }

  int StepUntil(Traffic::GamePhase phase) {
    return StepUntil([&] { return State.Phase == phase; });
  }

  void Tap(int car) {
    Session.OnClickCar(car);
    Step();
  }

  /// Taps, and waits until the move has played out or an offer is open.
  void Move(int car) {
    Tap(car);
    StepUntil([this] {
      return State.Phase == Traffic::GamePhase::ContinuePopup ||
             (State.Phase == Traffic::GamePhase::Moving && !State.IsAnyCarDriving() && !Session.IsShowingCrash() &&
              !Session.IsLossPending());
    });
  }

  /// The lines since the last call.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

 private:
  void OnMoveAccepted(int car, bool willSucceed, int comboSize) override {
    events.push_back(fmt::format("move {} {} +{}", car, willSucceed ? "succeeds" : "fails", comboSize));
  }
  void OnCrash(int active, int passive) override { events.push_back(fmt::format("crash {} {}", active, passive)); }
  void OnPedestrianHit(int car, int pedestrian) override {
    events.push_back(fmt::format("hit {} {}", car, pedestrian));
  }
  void OnRedLight(int car, int light) override { events.push_back(fmt::format("red {} {}", car, light)); }
  void OnComboPush(int active, int passive, int comboSize) override {
    events.push_back(fmt::format("push {} {} x{}", active, passive, comboSize));
  }
  void OnCarLeft(int car) override { events.push_back(fmt::format("left {}", car)); }
  void OnWon(int reward) override { events.push_back(fmt::format("won {}", reward)); }
  void OnContinueOffered(const Traffic::ContinueOffer& offer) override { events.push_back(offer.Text); }

  std::vector<std::string> events;
};

}  // namespace Testing
