/*
 * Joins the rules of a level to what the player sees and to the shell. OnCreate builds the camera,
 * board, effects, HUD and booster selection around one session. A press is turned into a vehicle's
 * index, which goes to the booster selection and, if not used there, to the session as a move. The
 * session's results come back through callbacks such as OnCrash, which send analytics and start
 * effects, and the shell's answers decide whether a paused or lost level goes on.
 */
#include "game/scene/GameplayEngine.h"

#include <cmath>

#include "engine/host/Host.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Input.h"
#include "game/hud/GameplayHud.h"
#include "game/scene/BoosterSelection.h"
#include "game/scene/CameraFitting.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

static_assert(FixedDeltaTime == Time::FixedDelta, "The rules count the engine's fixed steps.");

namespace {

constexpr Color Grass = Color::Hex(0x93D664);
constexpr float LongestRay = 10000;
constexpr float GuidedSeconds = 5;

}  // namespace

// The parameters are moved from, so later initializers use the members: levelData, and this->bus,
// since a bare bus would name the emptied parameter. Members are initialized in the order of their
// declaration, so levelData must be declared before session, and both session and bus before
// analytics.
GameplayEngine::GameplayEngine(LevelData level, const BoosterDatabase& boosters,
                               std::shared_ptr<Metagame::IMetagameBus> bus)
    : levelData(std::move(level)),
      boosters(boosters),
      bus(std::move(bus)),
      session(levelData, RemoteConfig::Configs, boosters, *this, *this),
      analytics(session, *this->bus) {}

// The parts stand before the shell gets the bus, so that it may call at once.
void GameplayEngine::OnCreate() {
  // The order matters, as later parts take references to earlier ones: the effects and the HUD
  // need the board and the camera, and the booster selection needs the HUD's view and the effects.
  camera = &Object().AddChild("Camera").Add<Camera>();
  camera->Background = Grass;
  levelPresentation = &Object().AddChild("Board").Add<LevelPresentation>(session.GetBoard(), session.State());
  levelPresentation->Restore(levelData);
  effects = &Object().AddChild("Effects").Add<LevelEffects>(*levelPresentation, session.State(), *camera);
  hud = &Object().AddChild("Hud").Add<GameplayHud>(levelData, session, *levelPresentation, *camera);
  boosterSelection = &Object().Add<BoosterSelection>(boosters, session, hud->BoostersView(), *effects);
}

void GameplayEngine::OnStart() {
  Instance = this;
  AdjustCamera(*camera, RemoteConfig::Configs.CameraConfig.value_or(CameraConfig{}), levelData, *levelPresentation);
  levelPresentation->AddFakeCellsAtTheLevelBounds(levelData, 0);
  Invoke(0.1s, [this] { ReportGameplayLoaded(); });
}

void GameplayEngine::OnFixedUpdate(float /*deltaTime*/) { session.FixedUpdate(); }

void GameplayEngine::OnUpdate(float deltaTime) {
  // Handled before the session's update, so a tap is judged by the state before this frame's time
  // is added.
  if (const auto press = Input::Current().BoardPress()) {
    if (const auto car = CarAt(*press)) OnClickCar(*car);
  }
  session.Update(deltaTime);
}

std::optional<int> GameplayEngine::CarAt(Vector2 screenPoint) const {
  for (const RayHit& hit : CastRay(camera->View().RayThrough(screenPoint), LongestRay)) {
    // The collider may sit on a child of the vehicle, hence the search upwards. Hits that belong
    // to no vehicle are passed over, so they don't block a tap.
    if (const Car* car = hit.Collider->Object().GetInParents<Car>()) return car->LevelDataIndex;
  }
  return std::nullopt;
}

void GameplayEngine::OnClickCar(int car) {
  // A refused tap returns before the tutorials are dismissed, so they stay on screen.
  if (!session.AcceptsTaps() || DoesTutorialForbid(car)) return;
  hud->DismissTutorials();
  // The selected booster gets the tap first. It also takes taps on vehicles that it can't be used
  // on, so a wrong choice doesn't turn into a move.
  if (!boosterSelection->TryUseOnCar(car)) session.OnClickCar(car);
}

bool GameplayEngine::DoesTutorialForbid(int car) const {
  const Traffic::GameState& state = session.State();
  // With the combo tutorial showing, only highlighted vehicles respond at 4.9 seconds; from 5
  // seconds on, all do.
  return hud->IsShowingComboTutorial() && state.SecondsElapsed < GuidedSeconds && !state.IsHighlighted[car];
}

Task<Metagame::ItemResponse> GameplayEngine::OnItemClicked(std::string itemId) {
  // The callee receives a view of this local string. That works because it finishes with the text
  // before it returns its task; a coroutine there could still read it after it is gone.
  return boosterSelection->OnItemClicked(itemId);
}

void GameplayEngine::OnPauseRequested(Task<bool> resume) { PauseUntil(std::move(resume)).Forget(); }

Task<> GameplayEngine::PauseUntil(Task<bool> resume) {
  session.Pause();
  // A false answer leaves the session paused.
  if (co_await resume) session.Resume();
}

void GameplayEngine::OnMoveAccepted(int car, bool willSucceed, int comboSize) {
  analytics.CarMoved(car, session.State().IsHighlighted[car], willSucceed, comboSize);
}

void GameplayEngine::OnCrash(int active, int passive) {
  analytics.CarsCollided(active, passive);
  levelPresentation->Cars[active]->CollidedWithCarActive = true;
  levelPresentation->Cars[passive]->CollidedWithCarPassive = true;
  effects->PlayCrash(active);
}

void GameplayEngine::OnPedestrianHit(int car, int pedestrian) {
  analytics.CarCollidedWithPedestrian(car, pedestrian);
  levelPresentation->ThrowPedestrianAfterCollisionWithCar(pedestrian, car);
  effects->PlayPedestrianHit(pedestrian);
}

void GameplayEngine::OnRedLight(int car, int light) {
  analytics.CarPassThroughClosedTrafficLight(car, light);
  hud->ShowRedLightPenalty(car);
}

void GameplayEngine::OnCountersChanged() { hud->ShowCounters(); }

void GameplayEngine::OnComboPush(int active, int /*passive*/, int comboSize) {
  hud->ShowCombo(comboSize);
  effects->PlayComboImpact(active);
}

void GameplayEngine::OnCarLeft(int car) { effects->PlayCarExit(car); }

void GameplayEngine::OnWon(int reward) {
  effects->PlayWin();
  bus->OnLevelWon(reward, analytics.WithStatus()).Forget();
}

void GameplayEngine::OnContinueOffered(const ContinueOffer& offer) { OfferContinue(offer).Forget(); }

// Takes the offer by value, because the coroutine may outlast the reference that OnContinueOffered
// was given.
Task<> GameplayEngine::OfferContinue(ContinueOffer offer) {
  // The status is gathered before the wait, so it describes the level as it was lost, not as it is
  // when the answer comes.
  if (co_await bus->OnLevelLost(offer.Text, offer.Price, analytics.WithStatus())) session.AcceptContinue();
}

std::optional<Pose> GameplayEngine::ThrownPose(int pedestrian) {
  return levelPresentation->Pedestrians[pedestrian]->BodyPose();
}

Vector2 GameplayEngine::RandomPointInUnitCircle() {
  const auto random = [] { return static_cast<float>(Host::Current().RandomValue()); };
  const Vector2 direction = Affine::Placing({}, 360 * random()).X;
  // The area of a circle grows with the square of its radius, so the root spreads the points
  // evenly: a random 0.25 gives radius 0.5, which encloses a quarter of the area. Without it they
  // would crowd around the centre.
  return direction * std::sqrt(random());
}

}  // namespace Traffic
