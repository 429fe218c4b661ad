#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// The vehicles that stood at one moment, by the cells of a grid that their bounds cover, so that a driving vehicle is
/// checked against those near it alone. Those that stop later are added one by one.
class StandingCarsGrid {
 public:
  explicit StandingCarsGrid(std::span<const CarSimulationState> cars);

  void Add(int car, const Base::Bounds& bounds);
  /// Forgets those added since the grid was made.
  void ForgetAdded() { added.clear(); }
  /// In ascending order and each once, every vehicle of the grid whose bounds may touch these, and perhaps a few more.
  /// Reuses the list's memory.
  void Near(const Base::Bounds& bounds, std::vector<int>& found) const;

 private:
  struct Span {
    int First = 0;
    int Last = -1;
  };
  [[nodiscard]] Span Columns(const Base::Bounds& bounds) const;
  [[nodiscard]] Span Rows(const Base::Bounds& bounds) const;

  /// A cell of the board: a vehicle covers a few.
  static constexpr float CellSize = 1;

  Base::Vector3 origin{0};
  int columns = 0;
  int rows = 0;
  /// The vehicles of each cell, row by row: those of cell i are `entries[firstEntry[i]]` up to `firstEntry[i + 1]`.
  std::vector<int> firstEntry;
  std::vector<int> entries;
  std::vector<std::pair<int, Base::Bounds>> added;
};

/// Decides what a driving vehicle does to a standing one that it touches: a push from behind, or else a crash.
class CollisionBetweenCarsSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int active, int passive)>;

  CollisionBetweenCarsSystem(GameState& gameState, const Board& board, Handler collisionBetweenCars,
                             Handler combableCollisionBetweenCars)
      : BaseGameplaySubsystem(gameState),
        board(board),
        collisionBetweenCars(std::move(collisionBetweenCars)),
        combableCollisionBetweenCars(std::move(combableCollisionBetweenCars)) {}

  void Tick(float deltaTime) override;
  /// One driving vehicle's share of a tick.
  void ResolveContacts(int active);
  /// The same, for a state whose standing vehicles are all in the grid; one that stops is added to it.
  void ResolveContacts(int active, StandingCarsGrid& standing);

  [[nodiscard]] static bool IsAInTheBackOfBAndGoingInItsDirection(const PhysicsObject& a, const PhysicsObject& b);

 private:
  /// Among those vehicles, in ascending order. False when the vehicle crashed.
  bool ResolveContactsAmong(int active, std::span<const int> passives);
  void Push(int active, int passive);

  const Board& board;
  Handler collisionBetweenCars;
  Handler combableCollisionBetweenCars;
  std::vector<int> everyCar;
  std::vector<int> nearCars;
};

}  // namespace Traffic
