#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include <benchmark/benchmark.h>

#include "game/rules/LevelLoading.h"
#include "game/rules/LevelSession.h"
#include "game/simulation/SnapshotBasedRewindSystem.h"
#include "tests/support/Levels.h"

namespace {

std::size_t allocations = 0;
std::size_t allocatedBytes = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  allocatedBytes += size;
  if (void* const memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Traffic {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t RingSize = SnapshotBasedRewindSystem::MaxSnapshots;

// A grid of one-lane streets that is filled with vehicles, 3 pedestrians and 3 lights: by default 80 vehicles on 24 by
// 30 cells, a street in every third row and column.
struct CrowdedLevel {
  explicit CrowdedLevel(int vehicles = 80, int width = 24, int depth = 30) {
    Config.EndgameFollowLevelConventionForPedestrians = false;
    Config.EndgameFollowLevelConventionForTrafficLights = false;
    Config.EndgameMaximumOfCars = vehicles;
    Level.SetTerrainSize(width, depth);
    // The largest boards are streets throughout, which hold 500 vehicles.
    const int spacing = width < 64 ? 3 : 1;
    Level.OnEachTerrainCell([this, spacing](int x, int z, TerrainType) {
      if (x % spacing == 1 % spacing || z % spacing == 1 % spacing)
        Level.Terrain[Level.CoordsToIndex(x, z)] = TerrainType::Street;
    });
    Generate();
  }

  void Generate() { PrepareLevel(Level, Level.Number, Config); }

  RemoteConfigPayload Config = RemoteConfigPayload::BuiltInDefaults();
  LevelData Level{.Number = 41, .Type = LevelType::Endgame};
};

double SecondsOf(std::invocable auto work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void MeasureShareOfFrame(benchmark::State& run, const CrowdedLevel& crowded, std::invocable auto work) {
  constexpr double FrameSeconds = 1.0 / 60;
  double seconds = 0;
  for (auto _ : run) seconds += SecondsOf(work);
  run.counters["percent_of_frame"] = {100 * seconds / FrameSeconds, benchmark::Counter::kAvgIterations};
  run.counters["vehicles"] = static_cast<double>(crowded.Level.Cars.size());
}

// An iteration is a lap of the ring in idle steps, then a lap of plain copies. Targets: 3 times, and no allocation.
void IdleStepsBesideMemcpy(benchmark::State& run) {
  const CrowdedLevel crowded;
  const auto boosters = BoosterDatabase::Standard();
  Testing::StillHost host;
  ILevelObserver observer;
  LevelSession session(crowded.Level, crowded.Config, boosters, host, observer);
  const GameState& state = session.State();
  std::vector<Snapshot> ring(RingSize, {.Cars = state.Cars, .Pedestrians = state.Pedestrians});

  const auto step = [&] {
    for (std::size_t slot = 0; slot < RingSize; ++slot) session.FixedUpdate();
  };
  const auto copy = [&] {
    for (Snapshot& slot : ring) {
      std::memcpy(slot.Cars.data(), state.Cars.data(), std::span(state.Cars).size_bytes());
      std::memcpy(slot.Pedestrians.data(), state.Pedestrians.data(), std::span(state.Pedestrians).size_bytes());
      benchmark::ClobberMemory();
    }
  };

  step();
  double stepping = 0;
  double copying = 0;
  std::size_t allocationsInSteps = 0;
  for (auto _ : run) {
    const std::size_t before = allocations;
    stepping += SecondsOf(step);
    allocationsInSteps += allocations - before;
    copying += SecondsOf(copy);
  }
  run.counters["step_ns"] = {stepping * 1e9 / RingSize, benchmark::Counter::kAvgIterations};
  run.counters["memcpy_ns"] = {copying * 1e9 / RingSize, benchmark::Counter::kAvgIterations};
  run.counters["times_memcpy"] = stepping / copying;
  run.counters["allocations"] = static_cast<double>(allocationsInSteps);
}
BENCHMARK(IdleStepsBesideMemcpy);

// Target: 2% of a frame with 80 vehicles; a frame with 500 on 64 by 64 cells, the largest board that a level may have.
void Hint(benchmark::State& run) {
  const int vehicles = static_cast<int>(run.range(0));
  const CrowdedLevel crowded = vehicles == 80 ? CrowdedLevel() : CrowdedLevel(vehicles, 64, 64);
  const Board board(crowded.Level);
  const GameState state(board);
  MeasureShareOfFrame(run, crowded,
                      [&] { benchmark::DoNotOptimize(HintIngameBooster::FindBestCarToMove(state, board)); });
}
BENCHMARK(Hint)->Arg(80)->Arg(500);

// The rules of one level on 64 by 64 cells, played by the hint alone as the bot plays: a move a second at most,
// whenever none is unresolved. Target: three times the vehicles cost at most nine times, ten times at most a hundred
// times.
void BotPlaysALevel(benchmark::State& run) {
  const CrowdedLevel crowded(static_cast<int>(run.range(0)), 64, 64);
  const auto boosters = BoosterDatabase::Standard();
  Testing::StillHost host;
  ILevelObserver observer;
  int moves = 0;
  bool isWon = false;
  for (auto _ : run) {
    LevelSession session(crowded.Level, crowded.Config, boosters, host, observer);
    if (auto* const limit = session.GetLoseCondition<PedestrianDeathLoseCondition>()) limit->DeathsAllowed = 1000;
    moves = 0;
    constexpr int StepsBetweenMoves = 50;
    // Until the level is won, or lost, or no move can be made.
    for (int step = 0, nextMove = 0; step < 500'000 && !session.HasWon() && !session.IsLossPending(); ++step) {
      const GameState& state = session.State();
      if (!session.AcceptsTaps() && !state.IsAnyCarDriving()) break;
      if (step >= nextMove && state.Phase == GamePhase::Moving && !state.IsMoveUnresolved() && session.AcceptsTaps()) {
        nextMove = step + StepsBetweenMoves;
        const auto best = HintIngameBooster::FindBestCarToMove(state, session.GetBoard());
        if (!best) break;
        session.OnClickCar(*best);
        ++moves;
      }
      session.FixedUpdate();
    }
    isWon = session.HasWon();
  }
  run.counters["vehicles"] = static_cast<double>(crowded.Level.Cars.size());
  run.counters["moves"] = moves;
  run.counters["won"] = isWon ? 1 : 0;
}
BENCHMARK(BotPlaysALevel)->Arg(50)->Arg(150)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

// Target: 3% of a frame.
void GenerateAndValidate(benchmark::State& run) {
  CrowdedLevel crowded;
  MeasureShareOfFrame(run, crowded, [&] { crowded.Generate(); });
}
BENCHMARK(GenerateAndValidate);

// Target: 12 MB.
void FillTheRing(benchmark::State& run) {
  GameState state{Board(CrowdedLevel().Level)};
  std::size_t bytes = 0;
  for (auto _ : run) {
    const std::size_t before = allocatedBytes;
    SnapshotBasedRewindSystem rewind(state, [] {});
    for (std::size_t slot = 0; slot < RingSize; ++slot) rewind.Tick(FixedDeltaTime);
    bytes = allocatedBytes - before;
  }
  run.counters["megabytes"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(FillTheRing);

}  // namespace
}  // namespace Traffic
