/*
 * Exercises the metagame connection in two ways. One fixture runs the real SDK and native client
 * against a local realtime server, through a tap that records the bytes on the wire. The other
 * puts a script in place of the native library, so a test chooses the exact moment at which
 * states, answers and failures arrive between the app's own calls. Callbacks may run on the native
 * client's thread, so they write to a locked recorder, and the tests wait for a count or a later
 * answer before they compare. Requests come in two kinds, queued and independent, and many tests
 * check how both end.
 */
#include <atomic>
#include <barrier>
#include <filesystem>
#include <iterator>
#include <latch>
#include <map>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "API/Core/PlatformService.h"
#include "API/Metagame/IMetagameConnection.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Services/Metagame/MetagameConnection.h"
#include "Runtime/Services/Metagame/MetagameError.h"
#include "Runtime/Services/Metagame/Quenza/Dispatchers.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaBinding.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaClient.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Mutex.h"
#include "base/Text.h"
#include "device/quenza/Native.h"
#include "engine/scene/Assets.h"
#include "engine/storage/StoredSettings.h"
#include "realtime_greeting.pb.h"
#include "tests/support/RealtimeServer.h"
#include "tests/support/WireTap.h"
#include "tests/support/sdk/SdkTest.h"
#include "tests/support/sdk/WatchedAccountManager.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Metagame;
using namespace testing;

/// A record of the game's, whose keys go on the wire in snake case.
struct Greeting {
  std::string PlayerId;
  int LevelCount = 0;

  // Ties each member to its key, so PlayerId travels as player_id. A JSON object that lacks a key
  // still decodes: several pushes below carry no level_count, and one is just an empty object.
  static constexpr auto Fields =
      std::tuple{Base::Key{"PlayerId", &Greeting::PlayerId}, Base::Key{"LevelCount", &Greeting::LevelCount}};
  bool operator==(const Greeting&) const = default;
};

/// What happened on the native client's thread, in order.
class Recorder {
 public:
  // Takes the lock because the native client's thread adds lines while the test's thread polls
  // them.
  void Add(std::string line) {
    const Base::MutexLock lock(mutex);
    lines.push_back(std::move(line));
  }
  // Returns a copy, so a matcher can walk the lines while another thread goes on adding.
  [[nodiscard]] std::vector<std::string> Lines() const {
    const Base::MutexLock lock(mutex);
    return lines;
  }
  [[nodiscard]] std::size_t Count(const std::string& line) const {
    // Counts in a copy taken through Lines, without locking here as well, since the mutex would
    // then be locked twice by one thread.
    const auto all = Lines();
    return static_cast<std::size_t>(std::ranges::count(all, line));
  }

 private:
  // Mutable so that the const readers can lock it.
  mutable Base::Mutex mutex;
  std::vector<std::string> lines;
};

// Owns the server and the tap, while connection merely points into the platform. That pointer
// still works after the platform's Dispose, which several tests rely on, but not once the platform
// is destroyed or replaced, so Open fetches it anew.
class MetagameConnectionTest : public SdkTest {
 protected:
  // The order matters. The subscriptions go first so that the shutdown records nothing, then the
  // base class ends the SDK, and after it the tap and the server that the tap forwards to, which
  // the client may use until then.
  void TearDown() override {
    subscriptions.clear();
    SdkTest::TearDown();
    tap.reset();
    server.reset();
  }

  /// With a trusted server, the server's certificate is among the assets as CertificateName. The connection goes
  /// through a tap.
  void Open(MetagameConnectionOptions options = {}, RealtimeServer::Options serverOptions = {}, bool trustServer = true,
            Builder builder = NewBuilder()) {
    // The old tap goes before the server it forwards to is replaced. A test that opens a second
    // time calls Restart first, so that no running client still uses either of them.
    tap.reset();
    server.emplace(std::move(serverOptions));
    tap.emplace(server->Port());
    if (trustServer) options.CertificateName = TrustServer();
    // The client is given the tap's port, not the server's, so whatever it sends is recorded on
    // the way.
    Start(builder.WithPlayer(AccountId).WithMetagameConnection("127.0.0.1", tap->Port(), "blue", options));
    connection = platform->MetagameConnection();
    // Open doesn't clear events, so the counts run on through a test that opens more than once.
    subscriptions.push_back(connection->OnConnectedEvent().Subscribe([this] { events.Add("connected"); }));
    subscriptions.push_back(connection->OnKickedEvent().Subscribe([this] { events.Add("kicked"); }));
    subscriptions.push_back(connection->OnDisconnectedEvent().Subscribe([this](const MetagameConnectionError* error) {
      // A null error means a disconnection that was asked for. Otherwise the line carries the
      // code, as in "lost QZN-HEARTBEAT".
      events.Add(error ? "lost " + error->Code() : "disconnected");
    }));
    subscriptions.push_back(connection->OnFailedToConnectEvent().Subscribe(
        [this](const MetagameConnectionError& error) { events.Add("failed " + error.Code()); }));
  }

  /// Puts the server's certificate among the assets, under a name of the server's own.
  std::string TrustServer() {
    // Remembered because the certificate test looks for the copied file under this name and passes
    // it to a second start.
    certificateName = server->CertificateAsset();
    return certificateName;
  }

  std::string ConsoleText() {
    RunFrames(1);
    std::string text;
    // A newline follows each line, so a check can cover the end of a line too, as the one for
    // "disconnected from server.\n" does.
    for (const auto& line : console.TakeLines()) text += line + "\n";
    return text;
  }

  // Throws on a timeout, so a task that hangs ends the test here rather than having its missing
  // result read. A canceled task throws OperationCanceled from Result, which is how the tests tell
  // a cancellation from a failed result.
  template <class T>
  T Wait(const Engine::Task<T>& task) {
    if (!WaitUntil([&task] { return task.IsCompleted(); })) throw std::runtime_error("The task did not complete.");
    return task.Result();
  }

  // ASSERT_TRUE needs a void function and returns from this one alone, so the calling test carries
  // on after a failed connect and shows further failures.
  void ConnectOrFail() { ASSERT_TRUE(Wait(connection->Connect()).IsSuccessful()); }

  // Gives the text that the tests compare: a connection error is its code alone, such as "401",
  // and a server error is code and message, such as "404 no such player". The handler for
  // std::exception stands last because it would also take errors derived from it.
  static std::string CodeOf(const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const MetagameConnectionError& error) {
      return error.Code();
    } catch (const MetagameServerError& error) {
      return error.Code() + " " + error.what();
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  template <class T>
  static std::string Outcome(const Result<T>& result) {
    // A failed result carries its exception as a value, so it is turned into text here without
    // being thrown at the test.
    return result.IsSuccessful() ? "ok" : CodeOf(result.Exception());
  }

  /// Throws unless the request failed with a server error.
  template <class T>
  static MetagameError ServerErrorOf(const Result<T>& result) {
    try {
      std::rethrow_exception(result.Exception());
    } catch (const MetagameServerError& error) {
      return {error.Code(), error.what(), error.Metadata()};
    }
  }

  std::optional<RealtimeServer> server;
  std::optional<WireTap> tap;
  IMetagameConnection* connection = nullptr;
  Recorder events;
  std::vector<Base::Subscription> subscriptions;
  std::string certificateName;
};

TEST_F(MetagameConnectionTest, ConnectsWithTheDeviceTheAccountAndTheStackInItsHandshake) {
  Open();
  EXPECT_THAT(CanonicalServiceName::ToFriendlyString(PlatformService::MetagameConnection), "MetagameConnection");
  EXPECT_FALSE(connection->IsConnected());
  ConnectOrFail();
  EXPECT_TRUE(connection->IsConnected());
  EXPECT_THAT(events.Lines(), ElementsAre("connected"));

  const auto handshakes = server->Handshakes();
  ASSERT_EQ(handshakes.size(), 1);
  const Base::Json hello = Base::ParseJson(handshakes[0]);
  const Base::Json& user = hello["user"];
  // This is the third argument that Open passes when it configures the connection.
  EXPECT_EQ(user["stack"], "blue");
  EXPECT_EQ(user["accountID"], AccountId);
  EXPECT_EQ(user["securityToken"], Token);
  EXPECT_EQ(user["tenantID"], Services().Account->Account()->TenantId);
  for (const char* key : {"fiu", "bundleId", "deviceType", "language", "osVersion", "region"}) {
    EXPECT_TRUE(user.contains(key)) << key;
  }
  EXPECT_EQ(hello["sys"]["platform"], "android");

  // A second connect while connected succeeds at once, without a second handshake.
  EXPECT_TRUE(Wait(connection->Connect()).IsSuccessful());
  EXPECT_EQ(server->Handshakes().size(), 1);
  const std::string logged = ConsoleText();
  EXPECT_THAT(logged, HasSubstr("MetagameConnection connected to host '127.0.0.1' on port '"));
  // The token did go out in the handshake, as checked above, but the log must not contain it.
  EXPECT_THAT(logged, Not(HasSubstr(Token)));
}

TEST_F(MetagameConnectionTest, RequestsAreTimedByRouteAndOutcomeAndDisconnectionsCounted) {
  Builder builder = NewBuilder();
  // A sampling rate of 1 leaves no request out, so both routes must show up in the export.
  builder.WithTelemetry({.FlushInterval = 1000, .SamplingRate = 1});
  Open({}, {}, true, std::move(builder));
  server->On("player.fail",
             [](const RealtimeServer::Request&) { return RealtimeServer::Error(R"({"code":"500","msg":"x"})"); });
  ConnectOrFail();
  EXPECT_TRUE(Wait(connection->Request<Greeting>("player.echo", Greeting{})).IsSuccessful());
  EXPECT_FALSE(Wait(connection->Request<Greeting>("player.fail", Greeting{})).IsSuccessful());
  // Both calls count towards the metric, the unforced one and the forced one right after it, hence
  // the 2 expected at the end. The disconnected event is stricter and comes for a forced
  // disconnection alone.
  connection->Disconnect(false);
  connection->Disconnect(true);
  RunFor(5s);

  const auto exports = backEnd.RequestsTo("POST /v1/metrics");
  ASSERT_THAT(exports, Not(IsEmpty()));
  const std::string& body = exports[0].Body;
  for (const auto* piece :
       {R"("description":"Metagame request duration in milliseconds")",
        R"({"key":"route","value":{"stringValue":"player.echo"}},{"key":"success","value":{"stringValue":"true"}})",
        R"({"key":"route","value":{"stringValue":"player.fail"}},{"key":"success","value":{"stringValue":"false"}})",
        R"("description":"Number of metagame disconnections")"}) {
    EXPECT_THAT(body, HasSubstr(piece));
  }
  EXPECT_THAT(body, ContainsRegex(R"(disconnections.*"asDouble":2)"));
}

TEST_F(MetagameConnectionTest, RequestsTravelInSnakeCaseJsonAndComeBackDecoded) {
  Open();
  server->On("player.greet", [](const RealtimeServer::Request& request) {
    const auto greeting = Base::ParseJson(request.Body);
    // The level comes back one higher, so 3 returns as 4 and a request's own parameters can't pass
    // for a decoded answer.
    return RealtimeServer::Answer(R"({"player_id":")" + greeting["player_id"].get<std::string>() +
                                  R"(","level_count":)" + std::to_string(greeting["level_count"].get<int>() + 1) + "}");
  });
  ConnectOrFail();

  const auto answer = Wait(connection->Request<Greeting>("player.greet", Greeting{"p-1", 3}));
  EXPECT_EQ(answer.Value(), (Greeting{"p-1", 4}));
  EXPECT_EQ(server->Requests().back().Body, R"({"player_id":"p-1","level_count":3})");

  // Queued requests leave one at a time, in order, and the parameters are made only when sent.
  std::vector<int> made;
  std::vector<std::pair<QueuedRequestMetadata, Engine::Task<Result<Greeting>>>> queued;
  for (int level = 1; level <= 3; ++level) {
    // The level is captured by value, because the function runs when the request is sent, long
    // after this turn of the loop. made is captured by reference and therefore has to outlive the
    // queue's work.
    queued.push_back(connection->QueueRequest<Greeting>("player.greet", std::function<Greeting()>([&made, level] {
                                                          made.push_back(level);
                                                          return Greeting{"q", level};
                                                        })));
  }
  for (std::size_t i = 0; i < queued.size(); ++i) {
    // The levels 1, 2 and 3 come back as 2, 3 and 4, so index i expects i + 2. An answer given to
    // the wrong request would show up here.
    EXPECT_EQ(Wait(queued[i].second).Value().LevelCount, static_cast<int>(i) + 2);
    EXPECT_EQ(queued[i].first.Route, "player.greet");
    EXPECT_EQ(queued[i].first.Options, QueuedRequestOptions{});
  }
  EXPECT_EQ(queued[1].first.Identifier, queued[0].first.Identifier + 1);
  EXPECT_THAT(made, ElementsAre(1, 2, 3));
}

TEST_F(MetagameConnectionTest, MessagesTravelInTheFormatThatTheServerAnnounced) {
  for (const std::string format : {"protobuf", "json"}) {
    SCOPED_TRACE(format);
    Restart();
    Open({}, {.Serializer = format});
    // Written by the server's handler and read after the answer has come back, by which time the
    // handler is done with it.
    std::string received;
    server->On("player.level", [&received](const RealtimeServer::Request& request) {
      received = request.Body;
      realtime::Greeting answer;
      answer.set_player_id("p-9");
      answer.set_level(7);
      std::string body;
      // The handler answers in the format that the request came in, told by its first character: a
      // JSON object opens with a brace, whereas this protobuf message opens with the tag of its
      // first field.
      if (request.Body.starts_with("{")) {
        body = R"({"player_id":"p-9","level":7})";
      } else {
        body = answer.SerializeAsString();
      }
      return RealtimeServer::Answer(body);
    });
    ConnectOrFail();
    realtime::Greeting greeting;
    greeting.set_player_id("p-9");
    const auto answer = Wait(connection->Request<realtime::Greeting>("player.level", greeting));
    EXPECT_EQ(answer.Value().level(), 7);
    if (format == "json") {
      // The level was not set on the message, yet JSON spells out its default of 0.
      EXPECT_EQ(received, R"({"player_id":"p-9","level":0})");
    } else {
      realtime::Greeting sent;
      EXPECT_TRUE(sent.ParseFromString(received));
      EXPECT_EQ(sent.player_id(), "p-9");
    }
  }
}

TEST_F(MetagameConnectionTest, AServerErrorOrABadAnswerFailsOnlyItsRequest) {
  Open();
  // A well-formed error keeps the server's code and message. A payload that isn't JSON is reported
  // under the library's own code, with different words for an error and for an answer. A field of
  // the wrong type, the number 7 for a text, doesn't fail the request.
  const std::vector<std::pair<RealtimeServer::Reply, std::string>> cases = {
      {RealtimeServer::Error(R"({"code":"404","msg":"no such player","metadata":{"id":"p-1"}})"), "404 no such player"},
      {RealtimeServer::Error(R"({"code":"409","msg":"conflict"})"), "409 conflict"},
      {RealtimeServer::Error("<html>"), "QZN-LIB-INT Malformed error payload"},
      {RealtimeServer::Answer("<html>"), "QZN-LIB-INT Malformed answer"},
      {RealtimeServer::Answer(R"({"player_id":7})"), "ok"},
  };
  ConnectOrFail();
  for (const auto& [reply, outcome] : cases) {
    SCOPED_TRACE(outcome);
    server->On("player.get", [reply](const RealtimeServer::Request&) { return reply; });
    const auto result = Wait(connection->Request<Greeting>("player.get", Base::Json::object()));
    EXPECT_EQ(Outcome(result), outcome);
  }
  server->On("player.get", [](const RealtimeServer::Request&) {
    return RealtimeServer::Error(R"({"code":"404","msg":"gone","metadata":{"id":"p-1"}})");
  });
  const auto failed = Wait(connection->Request<Greeting>("player.get", Base::Json::object()));
  try {
    std::rethrow_exception(failed.Exception());
  } catch (const MetagameServerError& error) {
    ASSERT_TRUE(error.Metadata().has_value());
    // The metadata is a map from the server's JSON, and its entry is compared as text.
    EXPECT_EQ(error.Metadata()->Find("id")->ToString(), "p-1");
  }
  // Seven requests have been made by now, six of them failed or oddly answered, and none may have
  // cost the connection.
  EXPECT_TRUE(connection->IsConnected());
}

TEST_F(MetagameConnectionTest, TheServersWordsReachTheLogEscapedAndCut) {
  // The line break tries to start a log line of its own, the escape character tries to reach the
  // terminal, and the 300 letters make the text long enough to be cut.
  const std::string forged = "no\n[ERROR] forged \x1B[2J" + std::string(300, 'x');
  const std::string escaped = R"(no\n[ERROR] forged \x1B[2J)";
  std::vector<std::string> logged;
  /// Collects the console's lines and warnings, each a whole line, until one holds the text.
  const auto logs = [&](std::string_view text) {
    return WaitUntil([&] {
      for (const auto& taken : {console.TakeLines(), console.TakeWarnings()}) {
        for (const auto& line : taken) {
          // Split at real line breaks, so that a forged line which got through unescaped would
          // stand by itself and be caught by isForged.
          for (const auto part : Base::Split(line, '\n')) logged.emplace_back(part);
        }
      }
      return std::ranges::any_of(logged,
                                 [text](const std::string& line) { return line.find(text) != std::string::npos; });
    });
  };
  const auto isForged = [](const std::string& line) { return line.starts_with("[ERROR] forged"); };
  Open();
  server->AnswerHandshakesWith(Base::JsonText(Base::Json{{"code", 401}, {"message", forged}}));
  EXPECT_EQ(Outcome(Wait(connection->Connect())), "401");
  ASSERT_TRUE(logs("failed to connected"));
  // One and the same line must hold the escaped text, the mark of the cut and fewer than 400
  // characters, and no line may begin with the forged prefix.
  EXPECT_THAT(logged, AllOf(Contains(AllOf(HasSubstr("failed to connected"), HasSubstr(escaped),
                                           HasSubstr("more bytes]"), SizeIs(Lt(400)))),
                            Not(Contains(Truly(isForged)))));

  Restart();
  // Emptied so that lines from the failed handshake can't satisfy the checks on the failed
  // request.
  logged.clear();
  Open();
  ConnectOrFail();
  server->On("player.get", [&](const RealtimeServer::Request&) {
    // The break is put into the code, the message and a metadata key, since the log prints all
    // three. The code comes out as 4\n04 with a visible backslash.
    return RealtimeServer::Error(
        Base::JsonText(Base::Json{{"code", "4\n04"}, {"msg", forged}, {"metadata", {{forged, 1}}}}));
  });
  EXPECT_FALSE(Wait(connection->Request<Greeting>("player.get", Base::Json::object())).IsSuccessful());
  ASSERT_TRUE(logs("failed. Error code"));
  EXPECT_THAT(logged,
              AllOf(Contains(AllOf(HasSubstr("Error code: 4\\n04, message: " + escaped), HasSubstr("more bytes]"),
                                   SizeIs(Lt(400)))),
                    Contains(AllOf(StartsWith("{" + escaped), SizeIs(Lt(400)))), Not(Contains(Truly(isForged)))));
  std::ignore = console.TakeWarnings();
}

TEST_F(MetagameConnectionTest, PushesReachEverySubscriberInOrderAndABadOneIsDropped) {
  Open();
  ConnectOrFail();
  Recorder pushes;
  subscriptions.push_back(
      connection->Subscribe<Greeting>("news", std::function<void(const Greeting&)>([&pushes](const Greeting& greeting) {
                                        pushes.Add("first " + greeting.PlayerId);
                                      })));
  subscriptions.push_back(
      connection->Subscribe<Greeting>("news", std::function<void(const Greeting&)>([&](const Greeting& greeting) {
                                        pushes.Add("second " + greeting.PlayerId);
                                        // A subscriber may drop the route's subscriptions from inside its callback.
                                        if (greeting.PlayerId == "b") connection->ClearRouteSubscriptions("news");
                                      })));
  server->Push("news", R"({"player_id":"a"})");
  // A push that can't be decoded reaches neither subscriber, and it doesn't end the subscriptions
  // either: "b" still arrives after it.
  server->Push("news", "<html>");
  server->Push("other", R"({"player_id":"x"})");
  server->Push("news", R"({"player_id":"b"})");
  server->Push("news", R"({"player_id":"c"})");
  // Two subscribers hearing "a" and "b" make four lines. Waiting for these alone wouldn't show
  // whether "c" was still on its way.
  ASSERT_TRUE(WaitUntil([&] { return pushes.Lines().size() >= 4; }));
  // The last push goes out after the subscriptions were cleared; a request's answer proves that it has arrived.
  ASSERT_TRUE(Wait(connection->Request<Base::Json>("echo", Base::Json::object())).IsSuccessful());
  // "second b" is in the list because the clearing happens inside that very callback, after it has
  // added its line. "c" comes afterwards and finds no subscriber.
  EXPECT_THAT(pushes.Lines(), ElementsAre("first a", "second a", "first b", "second b"));
}

TEST_F(MetagameConnectionTest, ADroppedSubscriptionHearsNoMorePushesAndLeavesTheOthersOfItsRoute) {
  Open();
  ConnectOrFail();
  Recorder pushes;
  const auto hear = [&pushes](std::string name) {
    // The name is copied into the function, which outlives this call, while the recorder is shared
    // by reference.
    return std::function<void(const Greeting&)>(
        [&pushes, name](const Greeting& greeting) { pushes.Add(name + " " + greeting.PlayerId); });
  };
  // Optional, so that this one subscription can be ended in the middle of the test while the other
  // lives on.
  std::optional<Base::Subscription> first = connection->Subscribe<Greeting>("news", hear("first"));
  const Base::Subscription second = connection->Subscribe<Greeting>("news", hear("second"));
  server->Push("news", R"({"player_id":"a"})");
  ASSERT_TRUE(WaitUntil([&] { return pushes.Lines().size() >= 2; }));
  first.reset();
  server->Push("news", R"({"player_id":"b"})");
  // A request's answer comes after the push, so the push has been heard or dropped by then.
  ASSERT_TRUE(Wait(connection->Request<Base::Json>("echo", Base::Json::object())).IsSuccessful());
  EXPECT_THAT(pushes.Lines(), ElementsAre("first a", "second a", "second b"));
}

TEST_F(MetagameConnectionTest, ASubscriptionMayOutliveTheConnection) {
  Open();
  ConnectOrFail();
  Base::Subscription kept = connection->Subscribe<Greeting>("news", [](const Greeting&) {});
  platform->Dispose();
  // The app may hold a subscription longer than the platform, so ending it after the disposal must
  // do no harm.
  kept.Reset();
}

TEST_F(MetagameConnectionTest, AKickIsReportedAloneAndFailsWhatWaits) {
  Open();
  server->On("slow", [](const RealtimeServer::Request&) { return RealtimeServer::Silence(); });
  ConnectOrFail();
  const auto waiting = connection->Request<Greeting>("slow", Base::Json::object());
  // Waits until the server has the request, so that the kick finds it in flight and not still
  // unsent.
  ASSERT_TRUE(WaitUntil([&] { return server->Requests().size() == 1; }));
  server->Kick("maintenance");
  EXPECT_EQ(Outcome(Wait(waiting)), "QZ_RC_RESET Internal Quenza error");
  ASSERT_TRUE(WaitUntil([&] { return events.Count("kicked") == 1; }));
  EXPECT_FALSE(connection->IsConnected());

  // After a kick the app connects again.
  ConnectOrFail();
  // The kick stands alone: neither "disconnected" nor a "lost" line comes with it, although the
  // link went down as well.
  EXPECT_THAT(events.Lines(), ElementsAre("connected", "kicked", "connected"));
}

TEST_F(MetagameConnectionTest, DisposingOnTheClientsOwnThreadEndsItThere) {
  Open();
  ConnectOrFail();
  // Held weakly, so that the handler stored in the subscriptions doesn't keep the connection
  // alive. The lock succeeds because the connection is raising the event at that moment.
  const std::weak_ptr<MetagameConnection> self = Services().MetagameConnection;
  // Dispose runs inside the callback, on the very thread that a disposal would otherwise wait for.
  // Waiting for that thread here would never end.
  subscriptions.push_back(connection->OnKickedEvent().Subscribe([self] { self.lock()->Dispose(); }));
  server->Kick("");
  ASSERT_TRUE(WaitUntil([&] { return events.Count("kicked") == 1; }));
  // After the disposal a request fails with the library's exit error and a connect fails under the
  // connection's own code, "TBD", both as results rather than by hanging.
  EXPECT_EQ(Outcome(Wait(connection->Request<Greeting>("echo", Greeting{}))), "QZN-LIB-INT quenza exited");
  EXPECT_EQ(Outcome(Wait(connection->Connect())), "TBD");
  EXPECT_THAT(events.Lines(), ElementsAre("connected", "kicked"));
}

TEST_F(MetagameConnectionTest, TheEndOfTheClientFailsARequestAsTheServerWouldSayIt) {
  Open();
  // Lets the server say the exact words that the client uses for its own end. The error decoded
  // from this answer becomes the yardstick for the two checks after the disposal, including its
  // metadata.
  server->On("exited", [](const RealtimeServer::Request&) {
    return RealtimeServer::Error(R"({"code":"QZN-LIB-INT","msg":"quenza exited"})");
  });
  server->On("slow", [](const RealtimeServer::Request&) { return RealtimeServer::Silence(); });
  ConnectOrFail();
  const MetagameError said = ServerErrorOf(Wait(connection->Request<Greeting>("exited", Greeting{})));
  const auto inFlight = connection->Request<Greeting>("slow", Greeting{});
  // The first request was "exited" and the second is "slow", so a count of 2 means that the silent
  // one is in flight when the platform is disposed.
  ASSERT_TRUE(WaitUntil([&] { return server->Requests().size() == 2; }));
  platform->Dispose();
  EXPECT_EQ(ServerErrorOf(Wait(inFlight)), said);
  // A request made after the disposal has to fail just like the one that the disposal interrupted.
  EXPECT_EQ(ServerErrorOf(Wait(connection->Request<Greeting>("echo", Greeting{}))), said);
}

TEST_F(MetagameConnectionTest, OnlyAForcedDisconnectionIsReported) {
  Open();
  ConnectOrFail();
  connection->Disconnect(false);
  // An unforced disconnection raises no event, so the server's count of open connections is the
  // sign that it took place.
  ASSERT_TRUE(WaitUntil([&] { return server->OpenConnections() == 0; }));
  EXPECT_FALSE(connection->IsConnected());
  ConnectOrFail();
  connection->Disconnect(true);
  ASSERT_TRUE(WaitUntil([&] { return events.Count("disconnected") == 1; }));
  EXPECT_THAT(events.Lines(), ElementsAre("connected", "connected", "disconnected"));
  EXPECT_THAT(ConsoleText(), HasSubstr("MetagameConnection disconnected from server.\n"));
}

TEST_F(MetagameConnectionTest, ADroppedConnectionComesBackByItselfAndRequestsGoOn) {
  Open();
  ConnectOrFail();
  server->DropConnections();
  // The second "connected" comes without a call to Connect. The list below shows that the loss in
  // between is not reported while the client reconnects by itself.
  ASSERT_TRUE(WaitUntil([&] { return events.Count("connected") == 2; }));
  EXPECT_EQ(server->Handshakes().size(), 2);
  EXPECT_TRUE(Wait(connection->Request<Greeting>("echo", Greeting{"again", 1})).IsSuccessful());
  EXPECT_THAT(events.Lines(), ElementsAre("connected", "connected"));

  // A server that stops answering is found out by its missing heartbeats.
  Restart();
  // Without automatic reconnection the loss is reported as an event that carries its code, instead
  // of being mended quietly. The short heartbeat lets the silence be noticed soon.
  Open({.IsAutomaticReconnectionEnabled = false}, {.HeartbeatMilliseconds = 5});
  ConnectOrFail();
  server->GoSilent();
  ASSERT_TRUE(WaitUntil([&] { return events.Count("lost QZN-HEARTBEAT") == 1; }));
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(MetagameConnectionTest, ARequestLostWithTheConnectionEmptiesTheQueueAndDisconnects) {
  Open();
  server->On("slow", [](const RealtimeServer::Request&) { return RealtimeServer::Drop(); });
  // Queued before the connection, they go out once it is made.
  auto first = connection->QueueRequest<Greeting>("slow", std::function<Greeting()>([] { return Greeting{}; }));
  auto second = connection->QueueRequest<Greeting>("echo", std::function<Greeting()>([] { return Greeting{}; }));
  // Gives the queue a chance to send, to show that it holds its requests back while there is no
  // connection.
  RunFrames(2);
  EXPECT_TRUE(server->Requests().empty());
  ConnectOrFail();
  // The server closes the link on "slow", so that request fails with the reset code. The one
  // behind it is then canceled without having been sent, and the connection is ended with an event
  // instead of being made again.
  EXPECT_EQ(Outcome(Wait(first.second)), "QZ_RC_RESET Internal Quenza error");
  EXPECT_EQ(Outcome(Wait(second.second)), "QZN-LIB-INT Request canceled");
  ASSERT_TRUE(WaitUntil([&] { return events.Count("disconnected") == 1; }));
  EXPECT_FALSE(connection->IsConnected());
  // Only "slow" reached the server, which proves that "echo" was dropped from the queue and not
  // lost on the way.
  EXPECT_EQ(server->Requests().size(), 1);

  // A request made afterwards waits for the next connection.
  auto stranded = connection->QueueRequest<Greeting>("echo", std::function<Greeting()>([] { return Greeting{}; }));
  ConnectOrFail();
  EXPECT_TRUE(Wait(stranded.second).IsSuccessful());
  auto waiting = connection->Request<Greeting>("slow", Greeting{});
  EXPECT_EQ(Outcome(Wait(waiting)), "QZ_RC_RESET Internal Quenza error");
}

TEST_F(MetagameConnectionTest, AnApplicationsPolicyIsToldAndTheQueueGoesOnWhenTheRequestAsksIt) {
  // Just records what it is told and settles nothing, so the queue's own handling of a failed
  // request stays visible.
  struct Policy : IMetagameConnectionQueueServerErrorHandler {
    void HandleQueuedRequestFailure(const QueuedRequestMetadata& request, const MetagameServerError& error) override {
      Told.Add(request.Route + " " + error.Code());
    }
    Recorder Told;
  };
  const auto policy = std::make_shared<Policy>();
  Open({.CustomQueueServerErrorHandler = policy});
  EXPECT_EQ(connection->QueueServerErrorHandler(), policy);
  server->On("fail",
             [](const RealtimeServer::Request&) { return RealtimeServer::Error(R"({"code":"500","msg":"x"})"); });
  ConnectOrFail();

  const auto parameters = std::function<Greeting()>([] { return Greeting{}; });
  // With ShouldHandleError off the policy is still told, but the failed request leaves the queue
  // without waiting for a decision, so the next one goes out.
  auto tolerated = connection->QueueRequest<Greeting>("fail", parameters, {.ShouldHandleError = false});
  auto next = connection->QueueRequest<Greeting>("echo", parameters);
  EXPECT_EQ(Outcome(Wait(tolerated.second)), "500 x");
  EXPECT_TRUE(Wait(next.second).IsSuccessful());

  // One that handles its errors stays at the head for the policy, until it is cancelled.
  auto stuck = connection->QueueRequest<Greeting>("fail", parameters);
  auto behind = connection->QueueRequest<Greeting>("echo", parameters);
  EXPECT_EQ(Outcome(Wait(stuck.second)), "500 x");
  // The frames would let the next request go out if the head had been freed. Both it and the
  // connection must be unchanged until the cancellation.
  RunFrames(3);
  EXPECT_FALSE(behind.second.IsCompleted());
  EXPECT_TRUE(connection->IsConnected());
  connection->CancelQueuedRequest(stuck.first.Identifier);
  EXPECT_TRUE(Wait(behind.second).IsSuccessful());

  // Without a policy a failure stays at the head, and nobody is told.
  connection->SetQueueServerErrorHandler(nullptr);
  auto unhandled = connection->QueueRequest<Greeting>("fail", parameters);
  EXPECT_EQ(Outcome(Wait(unhandled.second)), "500 x");
  connection->CancelQueuedRequest(unhandled.first.Identifier);

  // What the disposal abandons fails for its caller, and the policy hears nothing of it.
  connection->SetQueueServerErrorHandler(policy);
  server->On("slow", [](const RealtimeServer::Request&) { return RealtimeServer::Silence(); });
  auto abandoned = connection->QueueRequest<Greeting>("slow", parameters);
  // Waits until the server holds the request, since the disposal is meant to interrupt one that
  // was sent. The count converts to true as soon as it isn't zero.
  ASSERT_TRUE(
      WaitUntil([&] { return std::ranges::count(server->Requests(), "slow", &RealtimeServer::Request::Route); }));
  platform->Dispose();
  EXPECT_NE(Outcome(Wait(abandoned.second)), "ok");
  // The two entries belong to the tolerated and the stuck request. The unhandled one failed while
  // no policy was set, and the abandoned one ended with the disposal.
  EXPECT_THAT(policy->Told.Lines(), ElementsAre("fail 500", "fail 500"));
}

TEST_F(MetagameConnectionTest, AFailedRequestThatStaysAtTheHeadIsNotSentAgainByTheNextConnection) {
  // Does nothing with the failure, so the failed request stays at the head of the queue, as it
  // would while an app is still making up its mind.
  struct Patient : IMetagameConnectionQueueServerErrorHandler {
    void HandleQueuedRequestFailure(const QueuedRequestMetadata&, const MetagameServerError&) override {}
  };
  Open({.CustomQueueServerErrorHandler = std::make_shared<Patient>()});
  server->On("fail",
             [](const RealtimeServer::Request&) { return RealtimeServer::Error(R"({"code":"500","msg":"x"})"); });
  ConnectOrFail();
  const auto parameters = std::function<Greeting()>([] { return Greeting{}; });
  auto failed = connection->QueueRequest<Greeting>("fail", parameters);
  auto behind = connection->QueueRequest<Greeting>("echo", parameters);
  EXPECT_EQ(Outcome(Wait(failed.second)), "500 x");

  // The reconnection sets the queue going again. The head has had its answer and is passed over,
  // so the server sees "fail" once and then "echo".
  server->DropConnections();
  EXPECT_TRUE(Wait(behind.second).IsSuccessful());
  EXPECT_EQ(events.Count("connected"), 2);
  std::vector<std::string> routes;
  for (const auto& request : server->Requests()) routes.push_back(request.Route);
  EXPECT_THAT(routes, ElementsAre("fail", "echo"));
}

TEST_F(MetagameConnectionTest, ACancelledQueuedRequestIsSentInItsTurnUnlessTheOptionsDropIt) {
  for (const bool dropped : {true, false}) {
    SCOPED_TRACE(dropped ? "dropped" : "kept");
    if (!dropped) Restart();
    Open({.RemoveCanceledQueuedRequests = dropped});
    const auto parameters = std::function<Greeting()>([] { return Greeting{}; });
    // All three are queued before there is a connection, so nothing has been sent yet when the
    // first two are canceled.
    auto head = connection->QueueRequest<Greeting>("head", parameters);
    auto behind = connection->QueueRequest<Greeting>("behind", parameters);
    auto last = connection->QueueRequest<Greeting>("last", parameters);
    connection->CancelQueuedRequest(head.first.Identifier);
    connection->CancelQueuedRequest(behind.first.Identifier);
    // The caller sees a cancellation under either setting. The option decides merely whether the
    // request still goes to the server.
    EXPECT_THROW(std::ignore = Wait(head.second), Engine::OperationCanceled);
    EXPECT_THROW(std::ignore = Wait(behind.second), Engine::OperationCanceled);

    ConnectOrFail();
    EXPECT_TRUE(Wait(last.second).IsSuccessful());
    std::vector<std::string> routes;
    for (const auto& request : server->Requests()) routes.push_back(request.Route);
    // Without the option the canceled requests keep their places, and the server gets "head" and
    // "behind" before "last".
    const std::vector<std::string> sent =
        dropped ? std::vector<std::string>{"last"} : std::vector<std::string>{"head", "behind", "last"};
    EXPECT_EQ(routes, sent);
  }
}

TEST_F(MetagameConnectionTest, ParametersThatThrowFailTheirRequestAndTheQueueGoesOn) {
  Open();
  ConnectOrFail();
  auto broken = connection->QueueRequest<Greeting>(
      "echo", std::function<Greeting()>([]() -> Greeting { throw std::runtime_error("no parameters"); }));
  auto next = connection->QueueRequest<Greeting>("echo", std::function<Greeting()>([] { return Greeting{"n", 1}; }));
  // The exception from the parameters reaches the caller through the task itself, unchanged, and
  // not as a failed result. The request behind it must still be sent.
  EXPECT_THAT([&] { std::ignore = Wait(broken.second); }, ThrowsMessage<std::runtime_error>("no parameters"));
  EXPECT_EQ(Wait(next.second).Value(), (Greeting{"n", 1}));
  std::ignore = console.TakeWarnings();
}

TEST_F(MetagameConnectionTest, ConnectAlwaysEnds) {
  Open({.ConnectionRetries = 2});
  server->RefuseHandshakes(401, "who are you");
  EXPECT_EQ(Outcome(Wait(connection->Connect())), "401");
  // One attempt and two retries make three handshakes, yet the app hears of a single failure.
  EXPECT_EQ(server->Handshakes().size(), 3);
  EXPECT_THAT(events.Lines(), ElementsAre("failed 401"));

  // Two callers share one attempt, and a disconnection ends it.
  const auto first = connection->Connect();
  const auto second = connection->Connect();
  // Neither caller may be left waiting when the shared attempt is cut short.
  connection->Disconnect(false);
  EXPECT_FALSE(Wait(first).IsSuccessful());
  EXPECT_FALSE(Wait(second).IsSuccessful());

  // After the end, connecting fails at once, and what is sent fails with "quenza exited".
  platform->Dispose();
  EXPECT_EQ(Outcome(Wait(connection->Connect())), "TBD");
  EXPECT_EQ(Outcome(Wait(connection->Request<Greeting>("echo", Greeting{}))), "QZN-LIB-INT quenza exited");
}

TEST_F(MetagameConnectionTest, ConnectWaitsForTheAccountAndGoesNowhereWithoutOne) {
  // Adds the message to the code, because "TBD" covers several causes: a failed sign-in, no
  // sign-in at all and a disposed connection.
  const auto failure = [](const Result<>& result) {
    return result.IsSuccessful() ? "ok" : CodeOf(result.Exception()) + " " + Base::MessageOf(result.Exception());
  };
  backEnd.On("POST /accounts", NoAnswerYet());
  Open();
  const auto refused = connection->Connect();
  RunFrames(3);
  EXPECT_FALSE(refused.IsCompleted());
  // On sets the reply for sign-ins still to come, and Answer releases the one that is waiting, so
  // both kinds fail.
  backEnd.On("POST /accounts", Http(500));
  backEnd.Answer("POST /accounts", Http(500));
  ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted(); }));
  // This connect was already waiting when the sign-in failed. The next one finds no sign-in to
  // wait for and says that the client is not authenticated. No handshake is sent for either of
  // them.
  EXPECT_EQ(failure(Wait(refused)), "TBD Could not connect to Metagame server because authentication failed.");
  EXPECT_EQ(failure(Wait(connection->Connect())),
            "TBD Could not connect to Metagame server because client is not authenticated.");
  EXPECT_THAT(events.Lines(), ElementsAre("failed TBD", "failed TBD"));
  EXPECT_THAT(ConsoleText(), HasSubstr("MetagameConnection failed to connected due to error: "));
  EXPECT_THAT(server->Handshakes(), IsEmpty());

  Restart();
  backEnd.On("POST /accounts", NoAnswerYet());
  Open();
  const auto waiting = connection->Connect();
  RunFrames(3);
  EXPECT_FALSE(waiting.IsCompleted());
  EXPECT_THAT(server->Handshakes(), IsEmpty());
  backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
  ASSERT_TRUE(WaitUntil([&] { return !server->Handshakes().empty(); }));
  EXPECT_EQ(failure(Wait(waiting)), "ok");
  // The connect that waited goes on by itself once the account is there, with one handshake and
  // without another call.
  EXPECT_EQ(server->Handshakes().size(), 1);
}

TEST_F(MetagameConnectionTest, DroppingTheSdkEndsAConnectUnderWayAndTakesTheClientAlong) {
  for (const bool isAuthenticating : {true, false}) {
    SCOPED_TRACE(isAuthenticating ? "while authenticating" : "while shaking hands");
    Restart();
    backEnd.On("POST /accounts", isAuthenticating ? NoAnswerYet() : AccountAnswer(AccountId, Token));
    Open();
    // The server accepts the connection but doesn't carry on with it, so the connect hangs partway
    // and the handshake list stays empty in this round too.
    if (!isAuthenticating) server->GoSilent();
    const std::weak_ptr<MetagameConnection> kept = Services().MetagameConnection;
    const auto waiting = connection->Connect();
    const auto queued =
        connection->QueueRequest<Greeting>("echo", std::function<Greeting()>([] { return Greeting{}; }));
    const auto independent = connection->Request<Greeting>("echo", Greeting{});
    if (!isAuthenticating) ASSERT_TRUE(WaitUntil([&] { return server->OpenConnections() == 1; }));
    RunFrames(3);
    ASSERT_FALSE(waiting.IsCompleted());
    // Cleared first, since destroying the platform leaves the pointer dangling.
    connection = nullptr;
    platform.reset();
    // Neither the waiting tasks nor the native client's thread may keep the connection alive once
    // the platform has let go of it.
    EXPECT_TRUE(kept.expired());
    const Result<> result = Wait(waiting);
    EXPECT_EQ(Outcome(result) + " " + Base::MessageOf(result.Exception()),
              "TBD Could not connect to Metagame server because the connection was disposed.");
    // The connect above ends with a failed result that says why, whereas the requests, queued or
    // not, end as canceled tasks.
    EXPECT_THROW(std::ignore = Wait(queued.second), Engine::OperationCanceled);
    EXPECT_THROW(std::ignore = Wait(independent), Engine::OperationCanceled);

    // An account that comes afterwards connects nothing, and a connection under way is closed.
    if (isAuthenticating) backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
    RunFrames(5);
    EXPECT_TRUE(WaitUntil([&] { return server->OpenConnections() == 0; }));
    EXPECT_THAT(server->Handshakes(), IsEmpty());
  }
}

TEST_F(MetagameConnectionTest, AHandshakeAnswerOfTheWrongShapeFailsTheConnection) {
  Open();
  const std::pair<std::string, std::string> answers[] = {
      {R"({"code":200,"serializer":5})", "QZN-PROTOCOL"},
      {R"({"code":200,"heartbeat":"250"})", "QZN-PROTOCOL"},
      {R"({"code":200,"heartbeat":1e300})", "QZN-PROTOCOL"},
      {R"({"code":200,"heartbeat":9007199254740993})", "QZN-PROTOCOL"},
      {R"({"code":403,"message":["banned"]})", "QZN-PROTOCOL"},
      // Not 200 once it is narrowed to 32 bits.
      {R"({"code":4294967496})", "4294967496"},
  };
  for (const auto& [answer, outcome] : answers) {
    SCOPED_TRACE(answer);
    // The failed answer of one round must not stand in the way of the next, since the same
    // connection is used throughout.
    server->AnswerHandshakesWith(answer);
    EXPECT_EQ(Outcome(Wait(connection->Connect())), outcome);
  }
  EXPECT_EQ(events.Count("connected"), 0);
}

TEST_F(MetagameConnectionTest, TheHandshakeTravelsOnlyInsideTlsToTheHostThatTheAuthorityVouchesFor) {
  struct Case {
    std::string Listener;
    RealtimeServer::Options Server;
    // When false, the certificate isn't named in the options, so the client has to judge the
    // server without it.
    bool TrustServer = true;
    std::string Outcome;
  };
  for (const Case& test : std::vector<Case>{
           {"TLS", {}, true, "ok"},
           {"plain", {.UseTls = false}, true, "QZN-TLS"},
           {"plain, without an authority", {.UseTls = false}, false, "QZN-TLS"},
           {"TLS for another host", {.CertificateNames = "DNS:other.corvana.invalid"}, true, "QZN-TLS"},
           {"TLS that only the named authority knows", {}, false, "QZN-TLS"},
       }) {
    SCOPED_TRACE(test.Listener);
    Restart();
    Open({}, test.Server, test.TrustServer);
    EXPECT_EQ(Outcome(Wait(connection->Connect())), test.Outcome);
    if (test.Outcome == "ok") {
      // A reconnection makes its handshake anew, inside TLS too.
      server->DropConnections();
      // The two connections give two handshakes, and the loop then finds the token inside both of
      // them, as the server decoded them.
      ASSERT_TRUE(WaitUntil([&] { return events.Count("connected") == 2; }));
      ASSERT_EQ(server->Handshakes().size(), 2);
      for (const auto& handshake : server->Handshakes()) {
        EXPECT_EQ(Base::ParseJson(handshake)["user"]["securityToken"], Token);
      }
    } else {
      // The client gives up before it sends anything that names the player, so the server gets no
      // handshake.
      EXPECT_THAT(server->Handshakes(), IsEmpty());
    }
    // Bytes must have passed through the tap, or the two checks below would hold for an empty
    // recording. They search the raw bytes for the token and the account id.
    EXPECT_THAT(tap->Bytes(), Not(IsEmpty()));
    EXPECT_THAT(tap->Bytes(), Not(HasSubstr(Token)));
    EXPECT_THAT(tap->Bytes(), Not(HasSubstr(AccountId)));
  }
}

TEST_F(MetagameConnectionTest, TheNamedCertificateIsCopiedBesideTheDataWhereTheLibraryReadsIt) {
  Open();
  ConnectOrFail();
  const std::filesystem::path copy = dataFolder / certificateName;
  EXPECT_TRUE(std::filesystem::exists(copy));
  // The stored settings keep an entry under the path of the copy.
  EXPECT_TRUE(Engine::StoredSettings::Current().Contains(copy.string()));

  // The copy is made again when it is missing.
  Restart();
  // The file goes while its entry in the settings stays, so a start that trusted the entry alone
  // would not copy the certificate again.
  std::filesystem::remove(copy);
  // Started directly rather than through Open, which would replace the server whose certificate is
  // being tested. The client talks to the server's own port this time.
  Start(NewBuilder().WithPlayer(AccountId).WithMetagameConnection("127.0.0.1", server->Port(), "blue",
                                                                  {{.CertificateName = certificateName}}));
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_TRUE(Wait(platform->MetagameConnection()->Connect()).IsSuccessful());
}

TEST_F(MetagameConnectionTest, EachClientChecksTheServerAgainstTheAuthorityThatItNamedWhicheverWasMadeFirst) {
  // A client that names no authority trusts the system's store, which doesn't know the test's server.
  const auto connectWithoutAuthority = [this](const std::shared_ptr<Quenza::QuenzaClient>& client) {
    // Shared with the callback, so that a late report still has somewhere to write after this
    // function has returned.
    const auto outcome = std::make_shared<Recorder>();
    const Base::Subscription subscription = client->NetWorkStateChangedEvent().Subscribe(
        [outcome](Quenza::QuenzaNetWorkState state, const std::optional<Quenza::NetworkError>& error) {
          // Other states are ignored, so the first line recorded is the outcome: "ok", or the
          // error's code.
          if (state == Quenza::QuenzaNetWorkState::Connected) outcome->Add("ok");
          if (state == Quenza::QuenzaNetWorkState::FailToConnect) outcome->Add(error ? error->Error : "");
        });
    client->Connect("127.0.0.1", server->Port(), {});
    EXPECT_TRUE(WaitUntil([&] { return !outcome->Lines().empty(); }));
    return outcome->Lines();
  };
  const auto clientWithoutAuthority = [] {
    return Quenza::QuenzaClient::Create(false, std::nullopt, 4, Quenza::StaticQuenzaBinding::QueueDispatcher(),
                                        nullptr);
  };

  // Tried in both orders, since an authority kept in common by the clients would show only when
  // one of them was made first. The naming client must connect and the other must refuse,
  // whichever came earlier.
  for (const bool isTheNamingOneFirst : {true, false}) {
    SCOPED_TRACE(isTheNamingOneFirst ? "the one that names an authority first" : "the one that names none first");
    Restart();
    std::shared_ptr<Quenza::QuenzaClient> other;
    if (!isTheNamingOneFirst) other = clientWithoutAuthority();
    Open();
    if (isTheNamingOneFirst) other = clientWithoutAuthority();

    EXPECT_EQ(Outcome(Wait(connection->Connect())), "ok");
    EXPECT_THAT(connectWithoutAuthority(other), ElementsAre("QZN-TLS"));
    // This client belongs to no platform, so nothing else disposes of it.
    other->Dispose();
  }
}

/// The native library as a script: the test plays its states and its answers, and sees each report before the SDK.
class ScriptedLibrary final : public Quenza::IQuenzaBinding {
 public:
  // Keeps the id, by which an answer finds its request, and the body, which Answer sends back.
  struct Sent {
    std::string Route;
    std::uint32_t Id = 0;
    Quenza::Bytes Body;
  };

  // Atomic because the test, the reporting thread and the SDK's calls touch it from different
  // threads. It doesn't follow Report, so a test can put state and report out of step on purpose.
  std::atomic<Quenza::QuenzaClientState> CurrentState{Quenza::QuenzaClientState::Inited};
  /// Runs on the reporting thread, before the SDK hears the state.
  std::function<void(Quenza::QuenzaNetWorkState)> BeforeReport;
  /// Runs when the SDK asks to connect, before the library decides.
  std::function<void()> BeforeConnect;
  // Set when the SDK disposes of the native client, which happens inside the connection's Dispose.
  // The disposal test uses it to know how far that call has come.
  std::atomic<bool> IsDisposed = false;
  /// Runs on the sending thread once the library has taken a request.
  std::function<void(const std::string& route)> AfterRequest;

  [[nodiscard]] std::shared_ptr<Quenza::IQuenzaQueueDispatcher> QueueDispatcher() const override { return dispatcher; }
  void SetQueueDispatcher(std::shared_ptr<Quenza::IQuenzaQueueDispatcher> value) override {
    dispatcher = std::move(value);
  }
  [[nodiscard]] Quenza::NativeClient CreateClient(bool, bool, bool, std::int32_t, const std::optional<std::string>&,
                                                  const std::shared_ptr<Quenza::IQuenzaListener>& created) override {
    // Kept weakly, so the script doesn't prolong the life of the client that it serves. The newest
    // client takes the place of the one before.
    listener = created;
    // Subscribed while the client is still being created, ahead of the SDK, which is what lets
    // BeforeReport run before the SDK hears the state.
    first = std::dynamic_pointer_cast<Quenza::IQuenzaClient>(created)->NetWorkStateChangedEvent().Subscribe(
        [this](Quenza::QuenzaNetWorkState state, const std::optional<Quenza::NetworkError>&) {
          if (BeforeReport) BeforeReport(state);
        });
    // The script is its own handle. Its methods ignore the handle they are given, so it serves one
    // client at a time.
    return this;
  }
  void Connect(Quenza::NativeClient, const std::string&, std::int32_t, const std::string&) override {
    // Runs before the state is looked at, so the hook can change the state and have the call
    // refused.
    if (BeforeConnect) BeforeConnect();
    // As the library refuses with InvalidState.
    if (CurrentState != Quenza::QuenzaClientState::Inited) throw std::runtime_error("Error when Connect was called");
    CurrentState = Quenza::QuenzaClientState::Connecting;
  }
  // Back to Inited, the one state in which the next Connect is accepted.
  void Disconnect(Quenza::NativeClient) override { CurrentState = Quenza::QuenzaClientState::Inited; }
  void Request(Quenza::NativeClient, const std::string& route, const Quenza::Bytes& msg, std::uint32_t id,
               std::int32_t) override {
    {
      // Held just for the append and released before the hook. The hook may settle another request
      // on a second thread, and that can lead to a further Request, which needs this lock.
      const Base::MutexLock lock(mutex);
      sent.push_back({route, id, msg});
    }
    if (AfterRequest) AfterRequest(route);
  }
  [[nodiscard]] Quenza::QuenzaClientState State(Quenza::NativeClient) override { return CurrentState; }
  void Dispose(Quenza::NativeClient) override { IsDisposed = true; }
  [[nodiscard]] Quenza::SerializationFormat ClientSerializer(Quenza::NativeClient) override {
    return Quenza::SerializationFormat::Json;
  }

  // Delivers the state on the calling thread and returns when the listeners are done, so a test
  // decides which thread plays the library's. It passes no error, not even with FailToConnect.
  void Report(Quenza::QuenzaNetWorkState state) { listener.lock()->OnNetworkEvent(state, std::nullopt); }

  /// What was sent since the last call.
  [[nodiscard]] std::vector<Sent> TakeSent() {
    const Base::MutexLock lock(mutex);
    // Hands over the list and leaves an empty one behind, so a second call shows whether anything
    // more was sent.
    return std::exchange(sent, {});
  }

  /// The server's answer to each: the request's own body.
  void Answer(const std::vector<Sent>& requests) {
    // Echoing the body lets a test recognize an answer by the LevelCount that it put into the
    // request.
    for (const Sent& request : requests) listener.lock()->OnRequestResponse(request.Id, request.Body);
  }

  void Push(const std::string& route, const std::string& body) {
    listener.lock()->OnUserDefinedPush(route, Quenza::Bytes(body.begin(), body.end()));
  }

  /// As the library fails a request that it could not send.
  void FailToSend(const std::vector<Sent>& requests) {
    for (const Sent& request : requests) {
      listener.lock()->OnRequestError(request.Id, {.Code = "QZN-LIB-INT", .Msg = "Failed to send request"});
    }
  }

 private:
  std::shared_ptr<Quenza::IQuenzaQueueDispatcher> dispatcher = std::make_shared<Quenza::NullQuenzaQueueDispatcher>();
  std::weak_ptr<Quenza::IQuenzaListener> listener;
  Base::Subscription first;
  Base::Mutex mutex;
  std::vector<Sent> sent;
};

/// A connection of the real SDK over the scripted native library.
class MetagameReconnectionTest : public SdkTest {
 protected:
  [[nodiscard]] std::shared_ptr<MetagameConnection> OpenConnection() {
    // The SDK is started without a metagame connection of its own, so the one built over the
    // script is the only one.
    Start(NewBuilder().WithPlayer(AccountId));
    return NewConnection();
  }

  /// Another connection of the running SDK, which reads the account through `account` when one is given.
  [[nodiscard]] std::shared_ptr<MetagameConnection> NewConnection(
      std::shared_ptr<IPlatformAccountManagerInternal> account = nullptr) {
    // The services are those of the running SDK, apart from the account manager when one is given.
    // The host and port only fill in the options, as the script ignores them.
    return MetagameConnection::Create(account ? std::move(account) : Services().Account, Services().DeviceInfo,
                                      Services().Identification, Services().Logger, Services().Threading,
                                      Services().Telemetry, {.Host = "127.0.0.1", .Port = 1}, library);
  }

  /// The native client connects when it is asked to, and reports it.
  [[nodiscard]] bool Connects(const Engine::Task<Result<>>& connecting) {
    // Runs until the SDK has really asked the library to connect, which comes after it has an
    // account. A report made sooner would not belong to this attempt.
    if (!RunUntil([&] { return library->CurrentState == Quenza::QuenzaClientState::Connecting; })) return false;
    // The state changes before the report, as the SDK may ask for it while it handles the report.
    library->CurrentState = Quenza::QuenzaClientState::Connected;
    library->Report(Quenza::QuenzaNetWorkState::Connected);
    return Await(connecting).IsSuccessful();
  }

  // Shared by the connections of one test, so a test that makes several puts the state back
  // itself.
  const std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();
};

TEST_F(MetagameReconnectionTest, AConnectAtTheMomentOfTheNativeClientsOwnReconnectionLetsEveryRequestBeAnsweredOnce) {
  using enum Quenza::QuenzaNetWorkState;
  const auto connection = OpenConnection();
  ASSERT_TRUE(Connects(connection->Connect()));

  // The link goes, and the native client reconnects by itself; meanwhile the app asks.
  library->CurrentState = Quenza::QuenzaClientState::Connecting;
  library->Report(Disconnected);
  std::vector<std::pair<int, Engine::Task<Result<Greeting>>>> asked;
  for (int count = 0; count < 3; ++count) {
    asked.emplace_back(count, connection
                                  ->QueueRequest<Greeting>("queued", std::function<Greeting()>([count] {
                                                             return Greeting{.LevelCount = count};
                                                           }))
                                  .second);
  }
  asked.emplace_back(3, connection->Request<Greeting>("independent", Greeting{.LevelCount = 3}));
  // The link is down, so neither the queued requests nor the independent one may have gone out
  // yet.
  EXPECT_THAT(library->TakeSent(), IsEmpty());

  // It raises Connected while the app's Connect, which still saw it reconnecting, is refused.
  std::latch raising(1);
  std::latch refused(1);
  // Stops the reporting thread before the SDK has heard Connected, and keeps it there until the
  // app's own attempt has failed. Other states pass without waiting.
  library->BeforeReport = [&](Quenza::QuenzaNetWorkState state) {
    if (state != Connected) return;
    raising.count_down();
    refused.wait();
  };
  // The state turns Connected after the SDK has decided to connect but before the script checks
  // it, so the call is refused for not being Inited.
  library->BeforeConnect = [&] { library->CurrentState = Quenza::QuenzaClientState::Connected; };
  std::jthread native([&] { library->Report(Connected); });
  raising.wait();
  const auto again = connection->Connect();
  EXPECT_FALSE(Await(again).IsSuccessful()) << "The library refused it.";
  // The report goes on only now, so the failure of the attempt was handled first. It must not have
  // taken away the requests that this report is to resume.
  refused.count_down();
  native.join();

  std::vector<std::string> queuedOrder;
  // Repeated because a queued request goes out after the one before it has been answered. The loop
  // ends when answering brings nothing new.
  for (auto sent = library->TakeSent(); !sent.empty(); sent = library->TakeSent()) {
    for (const auto& request : sent) {
      if (request.Route == "queued") queuedOrder.emplace_back(request.Body.begin(), request.Body.end());
    }
    library->Answer(sent);
  }
  ASSERT_TRUE(
      RunUntil([&] { return std::ranges::all_of(asked, [](const auto& pair) { return pair.second.IsCompleted(); }); }));
  for (const auto& [count, task] : asked) {
    SCOPED_TRACE(count);
    ASSERT_TRUE(task.Result().IsSuccessful());
    // The answer echoes the request, so an equal count shows that each task got its own answer.
    EXPECT_EQ(task.Result().Value().LevelCount, count);
  }
  EXPECT_THAT(queuedOrder, ElementsAre(HasSubstr(R"("level_count":0)"), HasSubstr(R"("level_count":1)"),
                                       HasSubstr(R"("level_count":2)")));
  connection->Dispose();
}

TEST_F(MetagameReconnectionTest, AConnectionThatTheNativeClientMadeByItselfIsReportedOnceToTheConnectThatFindsIt) {
  using enum Quenza::QuenzaNetWorkState;
  const auto connection = OpenConnection();
  int connected = 0;
  const Base::Subscription counting = connection->OnConnectedEvent().Subscribe([&connected] { ++connected; });
  const auto failing = connection->Connect();
  ASSERT_TRUE(RunUntil([&] { return library->CurrentState == Quenza::QuenzaClientState::Connecting; }));
  // Ends the first attempt for the app while CurrentState stays Connecting, which is how the
  // script plays a library that goes on trying.
  library->Report(FailToConnect);
  ASSERT_FALSE(Await(failing).IsSuccessful());

  // The native client goes on trying by itself, and connects just as the app asks again: its report comes while the
  // app's attempt listens, and the library then refuses the attempt, finding itself connected.
  library->BeforeConnect = [&] {
    library->CurrentState = Quenza::QuenzaClientState::Connected;
    library->Report(Connected);
  };
  const auto connecting = connection->Connect();
  EXPECT_TRUE(Await(connecting).IsSuccessful());
  RunFrames();

  // The report is heard while the attempt listens, and the refusal follows at once. The attempt
  // must count as a success, and the connection must be announced once, not again for the refusal.
  EXPECT_EQ(connected, 1);
  connection->Dispose();
}

TEST_F(MetagameReconnectionTest, ARequestThatWasAnsweredOrFailedAsTheRequestsResumeIsNotSentAgain) {
  using enum Quenza::QuenzaNetWorkState;
  Start(NewBuilder().WithPlayer(AccountId));
  for (const bool isAnswered : {true, false}) {
    SCOPED_TRACE(isAnswered ? "answered" : "failed to send");
    // The round before left the shared script Connected, and a new connection needs Inited to be
    // accepted.
    library->CurrentState = Quenza::QuenzaClientState::Inited;
    const auto connection = NewConnection();
    ASSERT_TRUE(Connects(connection->Connect()));

    // The link goes and the native client reconnects by itself. One request waits for the connection; another
    // goes out once the native client is back, before its report reaches the SDK.
    library->CurrentState = Quenza::QuenzaClientState::Connecting;
    library->Report(Disconnected);
    const auto waiting = connection->Request<Greeting>("waiting", Greeting{.LevelCount = 1});
    // The state says Connected but nothing has been reported, so the next request is sent at once
    // while the earlier one still waits for the report.
    library->CurrentState = Quenza::QuenzaClientState::Connected;
    const auto out = connection->Request<Greeting>("out", Greeting{.LevelCount = 2});
    const auto first = library->TakeSent();
    ASSERT_EQ(first.size(), 1);

    // As the report resumes the requests, the library's thread settles the one that is out.
    library->AfterRequest = [&](const std::string& route) {
      if (route != "waiting") return;
      // Settles "out" on another thread while the SDK is in the middle of sending "waiting", and
      // joins so that it is over before the sending returns. A resume working from an older list
      // of open requests would then send "out" a second time.
      std::jthread([&] { isAnswered ? library->Answer(first) : library->FailToSend(first); }).join();
    };
    library->Report(Connected);
    // The hook refers to variables of this round, so it is removed before they go.
    library->AfterRequest = nullptr;

    const auto sent = library->TakeSent();
    std::vector<std::string> routes;
    for (const auto& request : sent) routes.push_back(request.Route);
    // "out" was settled during the resume, so the only request sent after the first take is the
    // one that had waited.
    EXPECT_THAT(routes, ElementsAre("waiting"));
    library->Answer(sent);
    EXPECT_EQ(Await(waiting).Value().LevelCount, 1);
    const Result<Greeting> settled = Await(out);
    // The outcome given during the resume is the one that the caller gets: an answer in one round
    // and a failure in the other.
    EXPECT_EQ(settled.IsSuccessful(), isAnswered);
    connection->Dispose();
  }
}

TEST_F(MetagameReconnectionTest, ARouteSubscribedAsAllAreClearedIsClearedThenOrByTheNextClear) {
  // Each round subscribes on one thread as another clears every route, so that the two meet in every order.
  constexpr int Rounds = 2000;
  Start(NewBuilder().WithPlayer(AccountId));
  const auto connection = NewConnection();
  std::atomic<int> heard = 0;
  int stayed = 0;
  // Held past the subscriber's thread, so that only the clears end the subscriptions.
  Base::Subscription kept;
  for (int round = 0; round < Rounds; ++round) {
    // Lets both threads start at the same moment, which brings the subscription and the clear
    // close together.
    std::barrier both(2);
    std::jthread subscriber([&] {
      both.arrive_and_wait();
      kept = connection->Subscribe<Greeting>("pushed", [&heard](const Greeting&) { ++heard; });
    });
    both.arrive_and_wait();
    connection->ClearAllSubscriptions();
    // The join makes sure that the subscription exists before the second clear. The first clear
    // may come too early for it, but the second has no such excuse.
    subscriber.join();
    connection->ClearAllSubscriptions();
    // The push is delivered on this thread, so the count is final when it returns. Any delivery
    // means that the route survived both clears, and the exchange sets the count back for the next
    // round.
    library->Push("pushed", "{}");
    if (heard.exchange(0) != 0) ++stayed;
  }
  EXPECT_EQ(stayed, 0) << "A route stayed subscribed past every clear.";
  connection->Dispose();
}

using MetagameDisposalTest = MetagameReconnectionTest;

TEST_F(MetagameDisposalTest, AReportUnderWayAsTheConnectionIsDisposedEndsBeforeTheDisposalDoes) {
  using enum Quenza::QuenzaNetWorkState;
  using State = Quenza::QuenzaClientState;
  // One kind of report, whether the connection has to be up before it, and how to listen for its
  // event. Hear wraps a plain callback because the events pass different arguments.
  struct Case {
    Quenza::QuenzaNetWorkState Report;
    bool IsConnectedFirst;
    std::function<Base::Subscription(IMetagameConnection&, std::function<void()>)> Hear;
  };
  const std::vector<Case> cases{
      {Connected, false, [](auto& on, auto heard) { return on.OnConnectedEvent().Subscribe(heard); }},
      {FailToConnect, false,
       [](auto& on, auto heard) { return on.OnFailedToConnectEvent().Subscribe([heard](const auto&) { heard(); }); }},
      {Disconnected, true,
       [](auto& on, auto heard) { return on.OnDisconnectedEvent().Subscribe([heard](const auto*) { heard(); }); }},
      {Kicked, true, [](auto& on, auto heard) { return on.OnKickedEvent().Subscribe(heard); }},
  };
  Start(NewBuilder().WithPlayer(AccountId));
  // A few rounds each, since the disposal that doesn't wait returns at once, and ends a moment later too.
  for (int round = 0; round < 10; ++round) {
    for (const Case& test : cases) {
      SCOPED_TRACE(Base::EnumName(test.Report));
      library->CurrentState = State::Inited;
      // Cleared for each case, or the wait below would end on the disposal of the connection
      // before.
      library->IsDisposed = false;
      const auto connection = NewConnection();
      if (test.IsConnectedFirst) {
        ASSERT_TRUE(Connects(connection->Connect()));
      } else {
        // The connect is left open on purpose, as the report under test is what decides it.
        std::ignore = connection->Connect();
        ASSERT_TRUE(RunUntil([&] { return library->CurrentState == State::Connecting; }));
      }
      // Gives the script the state that belongs to the report, in case the SDK asks for it
      // meanwhile.
      library->CurrentState = test.Report == Connected ? State::Connected : State::Inited;

      // The event is being raised on the library's thread when the app disposes of the connection on another.
      std::latch raising(1);
      std::latch resumed(1);
      std::atomic<bool> isDisposed = false;
      std::vector<bool> disposedWhenRaised;
      // The handler holds the report open until it is released and then notes whether Dispose had
      // already returned. The vector needs no lock, as it is read after both threads have been
      // joined.
      const Base::Subscription hearing = test.Hear(*connection, [&] {
        raising.count_down();
        resumed.wait();
        disposedWhenRaised.push_back(isDisposed);
      });
      std::jthread native([&] { library->Report(test.Report); });
      raising.wait();
      std::jthread app([&] {
        connection->Dispose();
        // Set once Dispose has returned. The handler must still find it false, which shows that
        // the disposal waited for the report.
        isDisposed = true;
      });
      while (!library->IsDisposed) std::this_thread::yield();
      // Released after the native client has been disposed of, so the app's thread is well inside
      // Dispose while the handler is still running.
      resumed.count_down();
      native.join();
      app.join();
      EXPECT_THAT(disposedWhenRaised, ElementsAre(false));
    }
  }
}

TEST_F(MetagameDisposalTest, ARequestMadeOnAnotherThreadAsTheConnectionIsDisposedFailsOnceAsTheConnectionPromises) {
  // Each round disposes a connection while other threads are making requests on it, queued and independent in turn,
  // each until it has made one after the end, so that the end falls among them; a few at most on a busy machine.
  constexpr int Rounds = 1500;
  constexpr int Callers = 4;
  // Bounds what a caller makes in one round when the disposal is slow in coming.
  constexpr int Most = 16;
  Start(NewBuilder().WithPlayer(AccountId));
  std::shared_ptr<MetagameConnection> connection;
  std::atomic<bool> isDisposed = false;
  std::atomic<int> made = 0;
  // The extra place is for the main thread, which opens and closes each round together with the
  // callers.
  std::barrier begin(Callers + 1);
  std::barrier end(Callers + 1);
  // Each caller writes to a list of its own, so the lists need no lock. They are read after the
  // threads have been joined.
  std::vector<std::vector<Engine::Task<Result<Greeting>>>> askedBy(Callers);
  std::vector<std::jthread> callers;
  for (int caller = 0; caller < Callers; ++caller) {
    callers.emplace_back([&, caller] {
      auto& asked = askedBy[caller];
      for (int round = 0; round < Rounds; ++round) {
        begin.arrive_and_wait();
        for (int count = 0, isLast = 0; isLast == 0 && count < Most; ++count, ++made) {
          // Read before the request is made. When it is already set, that request is certain to
          // come after the end, and it is the caller's last in this round.
          isLast = isDisposed ? 1 : 0;
          asked.push_back(
              count % 2 == 0
                  ? connection->QueueRequest<Greeting>("queued", std::function<Greeting()>([] { return Greeting{}; }))
                        .second
                  : connection->Request<Greeting>("independent", Greeting{}));
        }
        end.arrive_and_wait();
      }
    });
  }
  for (int round = 0; round < Rounds; ++round) {
    // The connection, the flag and the count are replaced while the callers wait at the barrier,
    // so no caller sees a mixture of two rounds.
    connection = NewConnection();
    isDisposed = false;
    made = 0;
    begin.arrive_and_wait();
    while (made < Callers) std::this_thread::yield();
    // By now at least four requests have been made, so the disposal has something to end while
    // more are coming in.
    connection->Dispose();
    isDisposed = true;
    // Waits until the callers are done with this connection, as the next round replaces the
    // pointer that they share.
    end.arrive_and_wait();
  }
  // Destroying the threads joins them, so the lists are complete before they are moved together.
  callers.clear();
  std::vector<Engine::Task<Result<Greeting>>> asked;
  for (auto& some : askedBy) std::ranges::move(some, std::back_inserter(asked));
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(asked, [](const auto& task) { return task.IsCompleted(); }); }))
      << "Some were never answered.";
  std::map<std::string, std::size_t> outcomes;
  for (const auto& task : asked) {
    try {
      const Result<Greeting> result = task.Result();
      std::string outcome = "ok";
      if (!result.IsSuccessful()) {
        try {
          std::rethrow_exception(result.Exception());
        } catch (const MetagameServerError& error) {
          outcome = error.Code() + " " + error.what();
        }
      }
      ++outcomes[outcome];
    } catch (const Engine::OperationCanceled&) {
      ++outcomes["dropped unanswered"];
    }
  }
  // A single outcome whose count equals the number of requests. A request that was answered,
  // canceled or failed in other words would add a second entry.
  EXPECT_THAT(outcomes, ElementsAre(Pair("QZN-LIB-INT quenza exited", asked.size())));
}

TEST_F(MetagameReconnectionTest, AConnectAsTheSignInEndsOnTheMainThreadHearsItsEnd) {
  using enum Quenza::QuenzaNetWorkState;
  backEnd.On("POST /accounts", NoAnswerYet());
  Start(NewBuilder().WithPlayer(AccountId));
  const auto account = std::make_shared<WatchedAccountManager>(Services().Account);
  const auto connection = NewConnection(account);
  // The sign-in must still be under way here, or the connect would have nothing to wait for.
  ASSERT_EQ(account->AuthenticationStatus(), AuthenticationStatus::Authenticating);

  // Right after the connection has read the status, the main thread signs in and tells whoever listens.
  account->AfterStatusRead = [&] {
    // The sign-in ends between reading the status and acting on it. A connection that began to
    // listen only afterwards would wait for a change that has already passed.
    backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
    ASSERT_TRUE(RunUntil([&] { return account->AuthenticationStatus() == AuthenticationStatus::Authenticated; }));
  };
  EXPECT_TRUE(Connects(connection->Connect())) << "It never heard the sign-in end.";
  connection->Dispose();
}

TEST_F(MetagameReconnectionTest, AnAnswerThatArrivesWhenNoHostIsPublishedStillReachesItsCaller) {
  using enum Quenza::QuenzaNetWorkState;
  const auto connection = OpenConnection();
  ASSERT_TRUE(Connects(connection->Connect()));

  const auto independent = connection->Request<Greeting>("independent", Greeting{.LevelCount = 1});
  const auto queued =
      connection->QueueRequest<Greeting>("queued", std::function<Greeting()>([] { return Greeting{.LevelCount = 2}; }))
          .second;
  const auto sent = library->TakeSent();
  // The independent request doesn't take a turn in the queue, so both are out at the same time.
  ASSERT_EQ(sent.size(), 2);
  // The answers come in while there is no host, and they must be kept until one is published again
  // rather than be lost.
  WithdrawHost();
  library->Answer(sent);
  PublishHost();

  EXPECT_EQ(Await(independent).Value().LevelCount, 1);
  EXPECT_EQ(Await(queued).Value().LevelCount, 2);
  connection->Dispose();
}

TEST(NativeClientTest, AClientWithoutTlsReachesOnlyLoopbackAddresses) {
  RealtimeServer plain({.UseTls = false});
  // Event 1 comes without a text, hence the bare "1 ", and event 2 carries the code of the
  // refusal. The second address is no loopback address, so a client without TLS must refuse it.
  for (const auto& [host, outcome] : {std::pair{"127.0.0.1", "1 "}, {"192.0.2.1", "2 QZN-PLAIN"}}) {
    SCOPED_TRACE(host);
    Recorder events;
    void* const client = qz_engine_create(/*tls=*/false, false, false, 4);
    // The lambda captures nothing, so it can serve as a C callback, and it gets the recorder
    // through the extra pointer.
    std::ignore = qz_client_add_ev_handler(
        client,
        [](void*, int event, void* extra, const char* first, const char*) {
          static_cast<Recorder*>(extra)->Add(std::to_string(event) + " " + (first ? first : ""));
        },
        &events, nullptr);
    // The call returns 0 for both addresses. The refusal comes later, as an event.
    ASSERT_EQ(qz_client_connect(client, host, plain.Port(), "{}"), 0);
    // A deadline, so that an event which doesn't come fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (events.Lines().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Destroyed while the recorder still exists, as the handler holds a bare pointer to it.
    qz_engine_destroy(client);
    ASSERT_THAT(events.Lines(), Not(IsEmpty()));
    EXPECT_EQ(events.Lines().front(), outcome);
  }
}

}  // namespace
}  // namespace Testing
