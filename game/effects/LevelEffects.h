#pragma once

#include "engine/graphics/Camera.h"
#include "game/board/LevelPresentation.h"

namespace Traffic {

/// Puts each effect where it belongs on the board, and takes it away when it has played.
class LevelEffects : public Engine::Component {
 public:
  LevelEffects(const LevelPresentation& presentation, const GameState& gameState, const Engine::Camera& camera)
      : presentation(presentation), gameState(gameState), camera(camera) {}

  void PlayCarExit(int car);
  void PlayComboImpact(int pusher);
  void PlayCrash(int active);
  void PlayPedestrianHit(int pedestrian);
  void PlayFreeze();
  /// On every pedestrian and every light.
  void PlayIceBlasts();
  void PlayWin();

 private:
  void Play(std::string name, const Engine::Template& effect, const Pose& pose, Engine::Seconds lifetime);
  void PlayOnScreen(std::string name, const Engine::Template& effect, Engine::Seconds lifetime);

  const LevelPresentation& presentation;
  const GameState& gameState;
  const Engine::Camera& camera;
};

}  // namespace Traffic
