#pragma once

#include <string_view>

#include "game/contract/Contract.h"
#include "game/rules/LevelSession.h"

namespace Traffic {

/// Tells the shell what happens in a level, each time with how the level stands.
class GameplayAnalytics {
 public:
  GameplayAnalytics(const LevelSession& session, Metagame::IMetagameBus& bus) : session(session), bus(bus) {}

  void CarMoved(int carId, bool isHighlighted, bool willSucceed, int comboSize) const;
  void CarsCollided(int activeId, int passiveId) const;
  void CarCollidedWithPedestrian(int carId, int pedestrianId) const;
  void CarPassThroughClosedTrafficLight(int carId, int lightId) const;

  /// The parameters, followed by the status parameters.
  [[nodiscard]] Base::TextMap WithStatus(Base::TextMap parameters = {}) const;

 private:
  void SendEvent(std::string_view eventId, Base::TextMap parameters) const;

  const LevelSession& session;
  Metagame::IMetagameBus& bus;
};

}  // namespace Traffic
