/*
 * Builds the scene objects that show a board and lists them so that the simulation's indices find
 * them. OnCreate makes the grids, so it has to run before Restore, which empties and refills them.
 * Fake cells go into the terrain grid too, so they must be added after Restore, and again after
 * each further one. The elements keep references to the board and the game state and read them on
 * their own from then on.
 */
#include "game/board/LevelPresentation.h"

#include <algorithm>

#include "game/board/Helicopter.h"
#include "game/board/Terrain.h"

namespace Traffic {

using namespace Engine;

void LevelPresentation::OnCreate() {
  const auto addGrid = [this](std::string name) { return &Object().AddChild(std::move(name)).Add<GenericGrid>(); };
  terrainGrid = addGrid("Terrain");
  carsGrid = addGrid("Cars");
  pedestriansGrid = addGrid("Pedestrians");
  trafficLightsGrid = addGrid("TrafficLights");
  // By reference, since the helicopter keeps a reference to the slot itself; a copy would dangle.
  for (const auto& slot : gameState.Helicopter.Helicopters) {
    Object().AddChild("Helicopter").Add<Helicopter>(slot, board);
  }
}

void LevelPresentation::OnUpdate(float /*deltaTime*/) {
  // Set both ways in every update, so a car shows again once the state no longer has it as
  // arrived.
  for (Car* car : Cars) car->Object().SetActive(!car->SimulationState().ReachedDestination);
}

void LevelPresentation::Restore(const LevelData& levelData) {
  for (GenericGrid* grid : {terrainGrid, carsGrid, pedestriansGrid, trafficLightsGrid}) {
    grid->Reset(levelData.Width, levelData.Depth);
  }
  RestoreTerrain(levelData);
  RestoreCars();
  RestorePedestrians();
  RestoreTrafficLights();
}

void LevelPresentation::RestoreTerrain(const LevelData& levelData) {
  levelData.OnEachTerrainCell([&](int x, int z, TerrainType type) {
    SceneObject& piece = terrainGrid->InstantiateAt<Terrain>(x, z, Terrain::GetTerrainTemplate(type)).Object();
    // The turn affects the object only, as the TerrainRenderer ignores it.
    if (levelData.IsCrosswalkOrGrass(x + 1, z) || levelData.IsCrosswalkOrGrass(x - 1, z)) {
      piece.Local.Rotation = Heading(90);
    }
    piece.Require<TerrainRenderer>().Compose(levelData, {x, z}, SceneryAt({x, z}));
  });
}

void LevelPresentation::RestoreCars() {
  Cars.clear();
  for (const BoardCar& car : board.Cars) {
    const auto build = [&](SceneObject& object) { object.Add<Car>(car, gameState); };
    Cars.push_back(&carsGrid->InstantiateAt<Car>(car.Data.X, car.Data.Z, build));
  }
}

void LevelPresentation::RestorePedestrians() {
  Pedestrians.clear();
  for (const BoardPedestrian& pedestrian : board.Pedestrians) {
    const auto build = [&](SceneObject& object) {
      object.Name = pedestrian.Name;
      // The template runs before the push_back below, so the size is still this pedestrian's own
      // index. The body is added first because the Pedestrian takes a reference to it.
      object.Add<Pedestrian>(static_cast<int>(Pedestrians.size()), gameState, object.Add<RigidBody>());
    };
    const auto [x, z] = Cell::Of(pedestrian.From);
    Pedestrians.push_back(&pedestriansGrid->InstantiateAt<Pedestrian>(x, z, build));
  }
}

void LevelPresentation::RestoreTrafficLights() {
  TrafficLights.clear();
  for (const BoardTrafficLight& light : board.TrafficLights) {
    const auto build = [&](SceneObject& object) {
      object.Add<TrafficLight>(static_cast<int>(TrafficLights.size()), light, gameState);
    };
    TrafficLights.push_back(&trafficLightsGrid->InstantiateAt<TrafficLight>(light.Place.X, light.Place.Z, build));
    TrafficLights.back()->Rotate(light.Rotation);
  }
}

void LevelPresentation::AddFakeCellsAtTheLevelBounds(const LevelData& levelData, int amountOfAdjustments) {
  // With 2 adjustments the margin is 12, so on a level 8 cells wide x runs from -12 to 19.
  const int margin = amountOfAdjustments + 10;
  for (int z = -margin; z < levelData.Depth + margin; ++z) {
    for (int x = -margin; x < levelData.Width + margin; ++x) {
      // Cells on the board already have their real pieces from RestoreTerrain.
      if (!levelData.IsOutOfBounds(x, z)) continue;
      const Template terrain = Terrain::GetTerrainTemplate(NearestTerrain(levelData, {x, z}));
      terrainGrid->InstantiateFakeAt(x, z, terrain)
          .Require<TerrainRenderer>()
          .Compose(levelData, {x, z}, SceneryAt({x, z}));
    }
  }
}

// Nothing grows where somebody waits or a light's post and countdown stand.
TerrainRenderer::Scenery LevelPresentation::SceneryAt(Cell cell) const {
  const auto waitsHere = [cell](const BoardPedestrian& pedestrian) {
    return Cell::Nearest(pedestrian.From) == cell || Cell::Nearest(pedestrian.To) == cell;
  };
  const auto standsHere = [cell](const BoardTrafficLight& light) {
    // The cell that the light faces, and the one above it on the screen whichever way the light is
    // turned. A light at (3, 4) that faces up takes (3, 5) and (3, 6).
    const Cell verge = light.Place + Cell::Nearest(Heading(light.Rotation) * Base::ForwardAxis);
    return cell == verge || cell == verge + Cell{0, 1};
  };
  const bool isTaken =
      std::ranges::any_of(board.Pedestrians, waitsHere) || std::ranges::any_of(board.TrafficLights, standsHere);
  // A taken grass cell still gets its grass and kerbs.
  return isTaken ? TerrainRenderer::Scenery::None : TerrainRenderer::Scenery::Allowed;
}

void LevelPresentation::ThrowPedestrianAfterCollisionWithCar(int pedestrianIndex, int carIndex) {
  constexpr float Impulse = 3;
  constexpr float ShortestDistance = 0.00001f;
  Pedestrian& pedestrian = *Pedestrians[pedestrianIndex];
  const Vector3 away = pedestrian.Object().Position() - Cars[carIndex]->Object().Position();
  const float distance = glm::length(away);
  // Scaled to a length of 3 at any distance: an offset of 2 is multiplied by 1.5. If both stand on
  // the same spot there is no direction, and dividing by 0 would spoil the vector, so the body is
  // let loose without a push.
  pedestrian.Throw(distance > ShortestDistance ? away * (Impulse / distance) : Vector3(0));
}

}  // namespace Traffic
