/*
 * Turns what happens in a level into named events with text parameters and passes them to the
 * shell's bus. The public methods share one path, SendEvent, which adds the session's status
 * through WithStatus. That status is read at the moment of the call, so an event sent after a
 * state change reports the new state.
 */
#include "game/scene/GameplayAnalytics.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace Traffic {

using std::to_string;

void GameplayAnalytics::CarMoved(int carId, bool isHighlighted, bool willSucceed, int comboSize) const {
  SendEvent("CarMoved", {{"car_id", to_string(carId)},
                         {"is_highlighted", Base::BoolText(isHighlighted)},
                         {"will_succeed", Base::BoolText(willSucceed)},
                         {"combo_size", to_string(comboSize)}});
}

void GameplayAnalytics::CarsCollided(int activeId, int passiveId) const {
  SendEvent("CarsCollided", {{"active_id", to_string(activeId)}, {"passive_id", to_string(passiveId)}});
}

void GameplayAnalytics::CarCollidedWithPedestrian(int carId, int pedestrianId) const {
  SendEvent("CarCollidedWithPedestrian", {{"car_id", to_string(carId)}, {"pedestrian_id", to_string(pedestrianId)}});
}

void GameplayAnalytics::CarPassThroughClosedTrafficLight(int carId, int lightId) const {
  SendEvent("CarPassThroughClosedTrafficLight", {{"car_id", to_string(carId)}, {"light_id", to_string(lightId)}});
}

// Takes the map by value, so the status is added to a copy or to a map given up by its caller.
Base::TextMap GameplayAnalytics::WithStatus(Base::TextMap parameters) const {
  session.AddGameplayStatusParameters(parameters);
  return parameters;
}

void GameplayAnalytics::SendEvent(std::string_view eventId, Base::TextMap parameters) const {
  // The prefix is added here alone, so "CarMoved" reaches the shell as "TrafficCarMoved".
  bus.OnGameplayAnalyticsEventTriggered(fmt::format("Traffic{}", eventId), WithStatus(std::move(parameters)), false);
}

}  // namespace Traffic
