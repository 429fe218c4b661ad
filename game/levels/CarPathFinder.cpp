/*
 * Walks a vehicle cell by cell from its front cell until it leaves the board, taking its turns at
 * the first openings that fit. One template holds the rules, and a recorder decides what is kept:
 * waypoints to drive along, or the cells passed. GetPath and GetCells therefore agree on the route
 * and on when it is impossible. An impossible route gives an empty list, while an overlong one
 * throws.
 */
#include "game/levels/CarPathFinder.h"

#include <array>
#include <utility>

#include "base/Console.h"
#include "game/physics/Rotations.h"

namespace Traffic::CarPathFinder {
namespace {

constexpr std::size_t MaxEntries = 100;

// Whole cells and quarter turns, so that no rounding can put a vehicle on the wrong cell.
struct Walker {
  Cell Position;
  Cell Forward;

  // Follows the level's rotations: +z gives 0, +x 90, -z 180 and -x 270.
  [[nodiscard]] int Degrees() const { return Forward.X == 0 ? 90 - 90 * Forward.Z : 180 - 90 * Forward.X; }
  [[nodiscard]] Cell Side(MovementType turn) const {
    // Every value but TurnRight counts as left, so Forward must not get here.
    return turn == MovementType::TurnRight ? Cell{Forward.Z, -Forward.X} : Cell{-Forward.Z, Forward.X};
  }
};

struct WaypointRecorder {
  std::vector<CarWaypoint> Entries;

  void Reach(const Walker& walker) { Add(walker.Position.Position(), walker.Degrees()); }

  // A point just 0.01 ahead of the start, so that going straight has an early waypoint on which
  // its action completes.
  void SetOff(const Walker& walker) { Add(Ahead(walker, 0.01f), walker.Degrees()); }

  void Turn(const Walker& before, const Walker& after, MovementType turn) {
    // Cuts the corner in three points. From (2, 3) facing +z, a right turn passes (2, 3.5) at 0
    // degrees and (2.5, 4) at 45, then reaches (3, 4) at 90.
    Add(Ahead(before, 0.5f), before.Degrees());
    Add(Ahead(after, -0.5f), before.Degrees() + (turn == MovementType::TurnRight ? 45 : -45));
    Reach(after);
  }

  // Needs at least one entry, which Walk ensures by recording the start first.
  void CompleteAction() { Entries.back().CompletesAction = true; }

 private:
  static Base::Vector3 Ahead(const Walker& walker, float distance) {
    return walker.Position.Position() + walker.Forward.Position() * distance;
  }

  void Add(Base::Vector3 position, int degrees) {
    Entries.push_back({{position, {0, NormalizedDegrees(degrees), 0}, Heading(degrees)}});
  }
};

struct CellRecorder {
  std::vector<Cell> Entries;

  void Reach(const Walker& walker) { Entries.push_back(walker.Position); }
  void SetOff(const Walker&) {}
  void Turn(const Walker& before, const Walker& after, MovementType) {
    // The junction cell itself; the walker jumps diagonally over it, so it would be missing from
    // the list otherwise.
    Entries.push_back(before.Position + before.Forward);
    Reach(after);
  }
  void CompleteAction() {}
};

template <class Recorder>
auto Walk(std::string_view name, Cell origin, MovementType movementType, const Pose& body, const LevelData& level,
          bool logErrors) {
  const auto impossible = [&](std::string_view reason) {
    if (logErrors) Base::Console::Error("{}{}", reason, name);
    return decltype(Recorder::Entries){};
  };

  Recorder recorder;
  recorder.Entries.reserve(32);
  // The body alone sets the start and the direction; the origin only appears in the exception's
  // message.
  Walker walker{Cell::Nearest(body.Position), Cell::Nearest(body.Rotation * Base::ForwardAxis)};
  const auto stepStaysOnBoard = [&] {
    walker.Position = walker.Position + walker.Forward;
    // Recorded before the bounds check, so that the path includes the first point off the board.
    recorder.Reach(walker);
    return !level.IsOutOfBounds(walker.Position);
  };

  recorder.Reach(walker);
  auto actions = GetActionsFromMovementType(movementType);
  if (movementType == MovementType::Forward) {
    // Cleared because the loop treats whatever is left in the list as a turn still to be made.
    actions = {};
    recorder.SetOff(walker);
    recorder.CompleteAction();
    // A vehicle at the edge that faces outwards has left the board already.
    if (!stepStaysOnBoard()) return std::move(recorder.Entries);
    if (!level.IsStreet(walker.Position)) {
      return impossible("Found non-street cell across path when resolving forward action on go ");
    }
  }

  while (true) {
    // Checked before each step, so the second turn of a U-turn can follow the first at once.
    if (!actions.empty() && IsConversion(level, walker.Position, walker.Forward, walker.Side(actions.front()))) {
      const Cell side = walker.Side(actions.front());
      const Walker before = std::exchange(walker, {walker.Position + walker.Forward + side, side});
      recorder.Turn(before, walker, actions.front());
      actions = actions.subspan(1);
      if (actions.empty()) recorder.CompleteAction();
    } else {
      if (!stepStaysOnBoard()) break;
      if (!level.IsStreet(walker.Position)) return impossible("Found non-street cell across path on go ");
    }
    // Counts recorded entries and not steps: a turn adds three waypoints but only two cells.
    if (recorder.Entries.size() > MaxEntries) {
      throw std::length_error(fmt::format("Path too long for  car {},{}", origin.X, origin.Z));
    }
  }

  // The board ended before a suitable side street came up for each turn.
  if (!actions.empty()) return impossible("Couldn't complete forward action before reaching out of bounds on go ");
  // Entries is a member, so without std::move it would be copied.
  return std::move(recorder.Entries);
}

}  // namespace

std::vector<CarWaypoint> GetPath(std::string_view name, int x, int z, MovementType movementType, const Pose& body,
                                 const LevelData& levelData, bool logErrors) {
  return Walk<WaypointRecorder>(name, {x, z}, movementType, body, levelData, logErrors);
}

std::vector<Cell> GetCells(std::string_view name, int x, int z, MovementType movementType, const Pose& body,
                           const LevelData& levelData, bool logErrors) {
  return Walk<CellRecorder>(name, {x, z}, movementType, body, levelData, logErrors);
}

std::span<const MovementType> GetActionsFromMovementType(MovementType movementType) {
  using enum MovementType;
  // Static, because the returned spans point into these arrays after the function has ended.
  static constexpr std::array Straight{Forward};
  static constexpr std::array Lefts{TurnLeft, TurnLeft};
  static constexpr std::array Rights{TurnRight, TurnRight};
  switch (movementType) {
    case Forward: return Straight;
    case TurnLeft: return std::span(Lefts).first(1);
    case TurnRight: return std::span(Rights).first(1);
    case UTurnLeft: return Lefts;
    case UTurnRight: return Rights;
  }
  return {};
}

bool IsConversion(const LevelData& levelData, Cell position, Cell forward, Cell leftOrRight) {
  const Cell ahead = position + forward;
  if (!levelData.IsStreet(ahead + leftOrRight)) return false;
  // From (2, 3) facing +z and turning right, (3, 4) must be street. Then (3, 3), (4, 3) or (6, 3)
  // must be grass on the board, with street just ahead of it. The larger offsets find that corner
  // when the cells right beside the vehicle are street as well.
  return std::ranges::any_of(std::array{1, 2, 4}, [&](int offset) {
    const Cell beside = position + leftOrRight * offset;
    return levelData.IsStreet(beside + forward) && !levelData.IsOutOfBounds(beside) && !levelData.IsStreet(beside);
  });
}

}  // namespace Traffic::CarPathFinder
