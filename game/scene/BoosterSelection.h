#pragma once

#include <optional>
#include <string_view>

#include "game/contract/Contract.h"
#include "game/effects/LevelEffects.h"
#include "game/hud/IngameBoostersView.h"
#include "game/rules/LevelSession.h"

namespace Traffic {

/// Takes a booster from the shell's request to the player's confirming tap. Every request is answered, as not used when
/// the level goes first.
class BoosterSelection : public Engine::Component {
 public:
  BoosterSelection(const BoosterDatabase& boosters, LevelSession& session, IngameBoostersView& view,
                   LevelEffects& effects)
      : boosters(boosters), session(session), view(view), effects(effects) {}

  Engine::Task<Metagame::ItemResponse> OnItemClicked(std::string_view itemId);

  /// Whether the tap on that vehicle confirmed a booster, and so is no move.
  [[nodiscard]] bool TryUseOnCar(int car);

 private:
  void OnCreate() override;
  void OnDestroy() override { Answer({}); }

  void OnBoosterClicked(std::string_view id);
  void OnIngameBoostersViewOnClickAnywhereOverlayClicked();
  void OnBoosterDetailsCloseClicked();

  /// Returns the number of passes that the booster waits for its effect.
  [[nodiscard]] int PlayEffect(const IngameBooster& booster);
  [[nodiscard]] std::function<Metagame::CooldownState()> CooldownOf(const IngameBooster& booster) const;
  void Finish(Metagame::ItemResponse response);
  void Answer(Metagame::ItemResponse response);

  const BoosterDatabase& boosters;
  LevelSession& session;
  IngameBoostersView& view;
  LevelEffects& effects;

  const IngameBooster* currentBooster = nullptr;
  std::optional<Engine::CompletionSource<Metagame::ItemResponse>> currentBoosterResponse;
};

}  // namespace Traffic
