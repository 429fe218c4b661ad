/*
 * Places effects by reading positions from the game state, and gives every effect object a time
 * after which it is destroyed. Effects on the board go through Play, and those that fill the
 * screen through PlayOnScreen, which hangs them from the camera. Ice blasts go through neither, as
 * they are children of their targets and move with them.
 */
#include "game/effects/LevelEffects.h"

#include "game/board/BoardArt.h"
#include "game/effects/EffectTemplates.h"
#include "game/effects/IceBlastFX.h"
#include "game/ui/ScreenUtils.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// The rules are done with a vehicle at the board's edge, which is often in plain sight. This likeness drives on.
class DepartingCar : public SpriteRenderer {
 public:
  DepartingCar(const Car& car, const GameState& gameState)
      : SpriteRenderer(car.Picture(), car.Size(), DrawOrder::Vehicle), gameState(gameState) {}

 private:
  // The wait and the fade add up to the 1 s that PlayCarExit gives this object.
  void OnStart() override { Animate(Sequence().Wait(0.7s).To(Tint.A, 0, 0.3s)); }

  void OnUpdate(float deltaTime) override {
    // A rewind takes the likeness away at once, and the return skips moving an object that is
    // being destroyed.
    if (gameState.Phase == GamePhase::Rewinding) return Object().Destroy();
    Transform& pose = Object().Local;
    // Scaled by the game's own time, so the likeness slows down together with the simulated cars.
    pose.Position += pose.Forward() * (CarSimulationState::NavigationSpeed * gameState.TimeScale * deltaTime);
  }

  const GameState& gameState;
};

}  // namespace

void LevelEffects::PlayCarExit(int car) {
  const PhysicsObject& body = gameState.Cars[car].PhysicsObject;
  // A car may leave the board beyond the camera's view, so the burst is brought to the nearest
  // visible point.
  Play("CarExitFX", BuildCarExitFX, {ScreenUtils::GetNearestPointInsideScreen(camera, body.Position, 0)}, 1s);
  // A car that was carried off did not drive out, so no likeness drives on.
  if (gameState.Cars[car].WasCarriedOff) return;

  // It takes over where the view is, which lags behind the state.
  const Car& view = *presentation.Cars[car];
  const float lag = glm::distance(view.Object().Position(), body.Position);
  // The start is moved back along the heading by the lag: a view 0.4 behind its body starts the
  // likeness 0.4 further back, and the picture doesn't jump. The middle is turned by the body's
  // rotation first, as it is relative to the car.
  const Vector3 middle = body.Position + body.Rotation * view.Middle() - body.Forward() * lag;
  const auto likeness = [&](SceneObject& object) { object.Add<DepartingCar>(view, gameState); };
  Play("DepartingCar", likeness, {middle, body.Rotation}, 1s);
}

void LevelEffects::PlayComboImpact(int pusher) {
  const PhysicsObject& body = gameState.Cars[pusher].PhysicsObject;
  const Vector3 bumper = body.Position + Base::UpAxis * 0.2f + body.Forward() * 0.3f;
  // Faces backwards, against the pusher's direction of travel.
  Play("ComboImpactFX", BuildComboImpactFX, {bumper, Facing(-body.Forward())}, 0.5s);
}

void LevelEffects::PlayCrash(int active) {
  const PhysicsObject& body = gameState.Cars[active].PhysicsObject;
  Play("CrashFX", BuildCrashFX, {body.Position + body.Forward() * 0.3f}, 1s);
}

void LevelEffects::PlayPedestrianHit(int pedestrian) {
  Play("PedestrianHitFX", BuildPedestrianHitFX, {gameState.Pedestrians[pedestrian].PhysicsObject.Position}, 1s);
}

void LevelEffects::PlayFreeze() { PlayOnScreen("FreezeFX", BuildFreezeFX, 3s); }

void LevelEffects::PlayIceBlasts() {
  const auto blast = [this](SceneObject& target) {
    target.AddChild("IceBlastFX").Add<IceBlastFX>(camera).Object().DestroyAfter(1.5s);
  };
  for (const Pedestrian* pedestrian : presentation.Pedestrians) blast(pedestrian->Object());
  for (const TrafficLight* light : presentation.TrafficLights) blast(light->Model());
}

void LevelEffects::PlayWin() { PlayOnScreen("WinFX", BuildWinFX, 2s); }

void LevelEffects::Play(std::string name, const Template& effect, const Pose& pose, Seconds lifetime) {
  SceneObject& object = Object().Instantiate(std::move(name), effect);
  object.Local = {pose.Position, pose.Rotation};
  object.DestroyAfter(lifetime);
}

void LevelEffects::PlayOnScreen(std::string name, const Template& effect, Seconds lifetime) {
  SceneObject& object = camera.Object().Instantiate(std::move(name), effect);
  object.SetRotation(Base::NoRotation);
  // The templates are drawn for an orthographic size of 1. At a size of 8, a radius of 0.85
  // becomes 6.8 and covers the same share of the screen.
  object.Local.Scale = Vector3(camera.OrthographicSize);
  object.DestroyAfter(lifetime);
}

}  // namespace Traffic
