#include "game/scene/BoosterSelection.h"

#include <utility>

#include "base/Console.h"
#include "engine/loop/Time.h"

namespace Traffic {

using namespace Engine;
using Metagame::CooldownState;
using Metagame::ItemResponse;

void BoosterSelection::OnCreate() {
  Listen(view.BoosterClicked, [this](const std::string& id) { OnBoosterClicked(id); });
  Listen(view.ClickAnywhereOverlayClicked, [this] { OnIngameBoostersViewOnClickAnywhereOverlayClicked(); });
  Listen(view.BoosterDetailsCloseClicked, [this] { OnBoosterDetailsCloseClicked(); });
}

// Not a coroutine, which would be cancelled with the level instead of answering.
Task<ItemResponse> BoosterSelection::OnItemClicked(std::string_view itemId) {
  const CompletionSource<ItemResponse> response;
  if (currentBoosterResponse) {
    Base::Console::Warning("Received item click while previous click was not resolved yet");
    response.TrySetResult({});
    return response.GetTask();
  }

  try {
    // A use still on its way would take a second item for the same effect.
    if (!boosters.GetIngameBoosterById(itemId).IsReady(session.State())) {
      response.TrySetResult({});
      return response.GetTask();
    }
    OnBoosterClicked(itemId);
    currentBoosterResponse = response;
  } catch (const std::out_of_range&) {
    response.TrySetException(std::current_exception());
  }
  return response.GetTask();
}

void BoosterSelection::OnBoosterClicked(std::string_view id) {
  const IngameBooster& booster = boosters.GetIngameBoosterById(id);
  view.ShowDetails(booster);
  switch (booster.TriggerType) {
    case TriggerType::ClickAnywhere: view.ShowClickAnywhereOverlay(); break;
    case TriggerType::ClickOnCar: break;
    default: throw std::out_of_range("The booster has an unknown trigger type.");
  }
  currentBooster = &booster;
}

void BoosterSelection::OnIngameBoostersViewOnClickAnywhereOverlayClicked() {
  if (!currentBooster) return;
  session.UseBooster(currentBooster->Id, PlayEffect(*currentBooster));
  Finish({.Used = true, .Cooldown = CooldownOf(*currentBooster)});
}

bool BoosterSelection::TryUseOnCar(int car) {
  if (!currentBooster || currentBooster->TriggerType != TriggerType::ClickOnCar) return false;
  // The tap still confirms nothing else, and the player may choose another vehicle.
  if (!currentBooster->CanUseOn(session.State(), car)) return true;
  session.UseBoosterOnCar(currentBooster->Id, car);
  Finish({.Used = true, .Cooldown = [] { return CooldownState(); }});
  return true;
}

void BoosterSelection::OnBoosterDetailsCloseClicked() { Finish({}); }

int BoosterSelection::PlayEffect(const IngameBooster& booster) {
  if (booster.Type == BoosterType::FreezeTime) effects.PlayFreeze();
  if (booster.Type != BoosterType::FreezeObstacles) return 0;
  effects.PlayIceBlasts();
  return Time::Current().TargetFrameRate;
}

std::function<CooldownState()> BoosterSelection::CooldownOf(const IngameBooster& booster) const {
  return [self = Weak(this), &booster, total = booster.GetDuration()] {
    if (!self) return CooldownState{0, total};
    const GameState& state = self->session.State();
    // Until its effect starts, the whole of it is still to come.
    if (state.IsBoosterOnItsWay(booster.Id)) return CooldownState{total, total};
    return CooldownState{booster.GetRemainingEffectDuration(state), total};
  };
}

void BoosterSelection::Finish(ItemResponse response) {
  view.DismissClickAnywhereOverlay();
  view.DismissDetails();
  currentBooster = nullptr;
  // Last, because the shell goes on inside this call, and may ask for the next booster.
  Answer(std::move(response));
}

void BoosterSelection::Answer(ItemResponse response) {
  if (const auto pending = std::exchange(currentBoosterResponse, std::nullopt)) {
    pending->TrySetResult(std::move(response));
  }
}

}  // namespace Traffic
