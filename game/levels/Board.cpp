/*
 * Turns a level's data into the objects that stand on its board. Each vehicle gets a box and its
 * way off the board, each pedestrian a starting box, and each traffic light a verge to stand on.
 * The constructor keeps the order in which positions in the lists serve as indexes.
 */
#include "game/levels/Board.h"

#include <array>
#include <optional>

#include <fmt/core.h>

#include "game/levels/CarPathFinder.h"
#include "game/physics/Rotations.h"

namespace Traffic {
namespace {

constexpr float BoxHeight = 1;
constexpr float CarWidth = 0.6f;
// Beyond the centres of the front and rear cells.
constexpr float CarReach = 0.3f;
constexpr Base::Vector3 PedestrianBox{0.3f, BoxHeight, 0.3f};
// Small enough that a car which turns at the junction next door, into another street, stays clear of it.
constexpr Base::Vector3 TrafficLightBox{0.5f, BoxHeight, 0.5f};
constexpr Base::Vector3 OnTheGround{0, BoxHeight / 2, 0};

BoardCar PlaceCar(const LevelData& level, const CarLevelData& car) {
  // Distance between the centres of the front and rear cells. A bus gives 2, so its box is 2.6
  // long and its middle lies 1 cell behind the front cell.
  const auto frontToRear = static_cast<float>(LengthOf(car.CarType) - 1);
  const PhysicsObject body(Cell{car.X, car.Z}.Position(), Heading(car.Rotation),
                           OnTheGround - Base::ForwardAxis * (frontToRear / 2),
                           {CarWidth, BoxHeight, frontToRear + 2 * CarReach});
  const std::string name = fmt::format("Car {}", car.Index);
  // Both calls walk the same path and fail alike, so only the first logs an error.
  return {.Name = name,
          .Data = car,
          .Body = body,
          .Navigation =
              WaypointsNavigation(CarPathFinder::GetPath(name, car.X, car.Z, car.MovementType, body, level, true)),
          .PathCells = CarPathFinder::GetCells(name, car.X, car.Z, car.MovementType, body, level, false)};
}

BoardPedestrian PlacePedestrian(const PedestrianLevelData& pedestrian, std::size_t index) {
  return {.Name = fmt::format("Pedestrian {}", index),
          .From = pedestrian.From,
          .To = pedestrian.To,
          .Body = {Cell::Of(pedestrian.From).Position(), Base::NoRotation, OnTheGround, PedestrianBox}};
}

std::optional<BoardTrafficLight> PlaceTrafficLight(const LevelData& level, Cell cell) {
  struct Verge {
    Cell Step;
    int Rotation;
    TrafficLightSize Size;
  };
  using enum TrafficLightSize;
  // Tried in this order, so a light with free verges at +x and -z takes +x, with a rotation of 90.
  // The edge of the board counts as a verge too, since IsStreet is false there.
  constexpr std::array<Verge, 4> Verges{
      {{{0, 1}, 0, Big}, {{1, 0}, 90, Big}, {{-1, 0}, -90, Big}, {{0, -1}, 180, Small}}};

  for (const Verge& verge : Verges) {
    if (level.IsStreet(cell + verge.Step)) continue;
    return BoardTrafficLight{cell, verge.Rotation, verge.Size, {cell.Position() + OnTheGround, TrafficLightBox / 2.0f}};
  }
  return std::nullopt;
}

}  // namespace

Board::Board(const LevelData& level) {
  for (const CarLevelData& car : level.Cars) Cars.push_back(PlaceCar(level, car));
  // Sorted so that a vehicle's position in the list follows its index, whatever the order in the
  // level.
  std::ranges::sort(Cars, {}, [](const BoardCar& car) { return car.Data.Index; });

  for (const PedestrianLevelData& pedestrian : level.Pedestrians) {
    Pedestrians.push_back(PlacePedestrian(pedestrian, Pedestrians.size()));
  }
  for (const auto [x, z] : level.Lights) {
    // A light without a verge is left out, and those after it move up by one index.
    if (const auto light = PlaceTrafficLight(level, {x, z})) TrafficLights.push_back(*light);
  }
}

}  // namespace Traffic
