#pragma once

#include <memory>

#include "engine/graphics/Camera.h"
#include "game/contract/Contract.h"
#include "game/rules/LevelSession.h"
#include "game/scene/GameplayAnalytics.h"

namespace Traffic {

class BoosterSelection;
class GameplayHud;
class LevelEffects;
class LevelPresentation;

/// Drives one level in its scene: it gives the LevelSession the engine's time and the player's taps, and passes what
/// happens on to the views and the shell. The views are its object's children, so in every phase of a frame they run
/// after it.
class GameplayEngine final : public Engine::Component,
                             public Metagame::IGameplayBus,
                             private ILevelObserver,
                             private ILevelHost {
 public:
  /// The level comes from LoadLevel or PrepareLevel.
  GameplayEngine(LevelData level, const BoosterDatabase& boosters, std::shared_ptr<Metagame::IMetagameBus> bus);

  /// The engine of the running level; null when there is none.
  static inline Base::Weak<GameplayEngine> Instance;
  /// Of `Instance`, or null.
  [[nodiscard]] static const Traffic::GameState* GameState() { return Instance ? &Instance->session.State() : nullptr; }

  [[nodiscard]] const LevelSession& Session() const { return session; }

  [[nodiscard]] Base::Lifeline Life() const override { return Component::Life(); }
  Engine::Task<Metagame::ItemResponse> OnItemClicked(std::string itemId) override;
  void OnPauseRequested(Engine::Task<bool> resume) override;
  void OnRestartRequest() {}

  /// A tap on the vehicle of that index: a move, the target of a booster, or nothing when the level takes no taps.
  void OnClickCar(int car);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedUpdate(float deltaTime) override;
  void OnUpdate(float deltaTime) override;

  void OnMoveAccepted(int car, bool willSucceed, int comboSize) override;
  void OnCrash(int active, int passive) override;
  void OnPedestrianHit(int car, int pedestrian) override;
  void OnRedLight(int car, int light) override;
  void OnCountersChanged() override;
  void OnComboPush(int active, int passive, int comboSize) override;
  void OnCarLeft(int car) override;
  void OnWon(int reward) override;
  void OnContinueOffered(const ContinueOffer& offer) override;

  [[nodiscard]] std::optional<Pose> ThrownPose(int pedestrian) override;
  [[nodiscard]] Base::Vector2 RandomPointInUnitCircle() override;

  [[nodiscard]] std::optional<int> CarAt(Base::Vector2 screenPoint) const;
  [[nodiscard]] bool DoesTutorialForbid(int car) const;
  void ReportGameplayLoaded() { bus->OnGameplayLoaded(); }
  Engine::Task<> PauseUntil(Engine::Task<bool> resume);
  Engine::Task<> OfferContinue(ContinueOffer offer);

  const LevelData levelData;
  const BoosterDatabase& boosters;
  std::shared_ptr<Metagame::IMetagameBus> bus;
  LevelSession session;
  GameplayAnalytics analytics;

  Engine::Camera* camera = nullptr;
  LevelPresentation* levelPresentation = nullptr;
  LevelEffects* effects = nullptr;
  GameplayHud* hud = nullptr;
  BoosterSelection* boosterSelection = nullptr;
};

}  // namespace Traffic
