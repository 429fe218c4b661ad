/*
 * Drives a metagame connection against a local realtime server that cuts it at seeded positions,
 * and checks that callers get their own answers and that the queue keeps its order. RunSeed starts
 * the server and the SDK, sends batches of queued and independent requests, and waits for a batch
 * to complete while it reconnects as needed. It then counts answers and failures, and reads the
 * order of the queued requests from the server's own record. The server has to outlive the SDK's
 * use of it, so the platform is ended first.
 */
#include <atomic>
#include <mutex>
#include <random>
#include <set>

#include "API/Metagame/IMetagameConnection.h"
#include "tests/support/RealtimeServer.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Metagame;
using namespace testing;

struct Numbered {
  int Seq = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"Seq", &Numbered::Seq}};
};

constexpr int RequestsPerSeed = 800;
constexpr int BatchSize = 40;

/// Many requests while the server drops the connection at moments that a seed chooses. Every caller must be answered
/// once, with its own answer or a failure, and the queued ones that reach the server must reach it in order.
class MetagameStressTest : public SdkTest {
 protected:
  struct Outcomes {
    int Answered = 0;
    int Failed = 0;
  };

  void TearDown() override {
    SdkTest::TearDown();
    server.reset();
  }

  Outcomes RunSeed(unsigned seed) {
    server.emplace();
    std::mt19937 random(seed);
    std::set<int> dropsAt;
    // Positions count served requests, which start at 1, so the 0 inserted first never matches and
    // the first drop comes 20 to 150 requests in. They run up to 1600, twice the number of
    // callers, so that drops do not run out if requests reach the server more than once.
    for (int request = 0; request < 2 * RequestsPerSeed; request += std::uniform_int_distribution(20, 150)(random)) {
      dropsAt.insert(request);
    }
    const auto served = std::make_shared<std::atomic<int>>(0);
    const auto serve = [served, dropsAt](const RealtimeServer::Request& request) {
      if (dropsAt.contains(++*served)) return RealtimeServer::Drop();
      return RealtimeServer::Answer(request.Body);
    };
    server->On("queued", serve);
    server->On("independent", serve);

    Start(NewBuilder().WithPlayer(AccountId).WithMetagameConnection(
        "127.0.0.1", server->Port(), "stress",
        MetagameConnectionOptions{.CertificateName = server->CertificateAsset()}));
    IMetagameConnection& connection = *platform->MetagameConnection();

    Outcomes outcomes;
    std::optional<Engine::Task<Result<>>> connecting;
    for (int first = 0; first < RequestsPerSeed; first += BatchSize) {
      std::vector<std::pair<int, Engine::Task<Result<Numbered>>>> batch;
      for (int seq = first; seq < first + BatchSize; ++seq) {
        if (std::bernoulli_distribution(0.75)(random)) {
          batch.emplace_back(
              seq,
              connection.QueueRequest<Numbered>("queued", std::function<Numbered()>([seq] { return Numbered{seq}; }))
                  .second);
        } else {
          batch.emplace_back(seq, connection.Request<Numbered>("independent", Numbered{seq}));
        }
      }
      const bool allDone = WaitUntil([&] {
        // One attempt to connect runs at a time. A completed one is cleared first, whatever its
        // result, so that the same poll can start another if the connection is down.
        if (connecting && connecting->IsCompleted()) connecting.reset();
        if (!connecting && !connection.IsConnected()) connecting = connection.Connect();
        return std::ranges::all_of(batch, [](const auto& pending) { return pending.second.IsCompleted(); });
      });
      EXPECT_TRUE(allDone) << "seed " << seed << " batch " << first;
      // An unfinished batch ends the seed, since results are read only from completed tasks.
      if (!allDone) break;
      for (const auto& [seq, task] : batch) {
        const Result<Numbered> result = task.Result();
        if (!result.IsSuccessful()) {
          ++outcomes.Failed;
          continue;
        }
        ++outcomes.Answered;
        EXPECT_EQ(result.Value().Seq, seq);
      }
    }

    std::vector<int> queuedOrder;
    for (const auto& request : server->Requests()) {
      if (request.Route == "queued") queuedOrder.push_back(Base::FromJsonText<Numbered>(request.Body).Seq);
    }
    // Demands a strict ascent: 1, 2, 4 passes, while 1, 2, 2 fails as a request that arrived
    // twice. Gaps are fine, because other numbers took the independent route or failed.
    EXPECT_TRUE(std::ranges::is_sorted(queuedOrder, std::less_equal<>()) &&
                std::ranges::adjacent_find(queuedOrder) == queuedOrder.end())
        << "seed " << seed;
    std::ignore = console.TakeWarnings();
    // So that no connection outlives its seed and reports into the next one's engine.
    platform->Dispose();
    return outcomes;
  }

  std::optional<RealtimeServer> server;
};

TEST_F(MetagameStressTest, EveryCallerIsAnsweredOnceAndTheQueueKeepsItsOrder) {
  for (const unsigned seed : {11U, 23U, 57U}) {
    SCOPED_TRACE(seed);
    Restart();
    const Outcomes outcomes = RunSeed(seed);
    EXPECT_EQ(outcomes.Answered + outcomes.Failed, RequestsPerSeed);
    // More than 400 of the 800 must succeed, and at least one must fail, which shows that the
    // drops really hit waiting callers.
    EXPECT_GT(outcomes.Answered, RequestsPerSeed / 2);
    EXPECT_GT(outcomes.Failed, 0);
  }
}

}  // namespace
}  // namespace Testing
