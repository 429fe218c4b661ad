/*
 * Checks how a service sends a request on a route and turns the answer into its own terms. The
 * answer's JSON is decoded into a record, and a function called the reading makes a result of the
 * response, which completes a task with AwaitOnRoute or reaches callbacks with SendOnRoute. The
 * records below differ in what they demand of an answer, and IsUsable tells a reading whether that
 * demand is met. Answers are set up per route at the recording back end.
 */
#include "Runtime/Core/Networking/AwaitOnRoute.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Core/Networking/Required.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

/// What a service's own reading may throw.
struct Unreadable : std::runtime_error {
  // A type of its own lets a test tell this failure from other runtime errors.
  Unreadable() : std::runtime_error("unreadable") {}
};

struct Count {
  int N = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"n", &Count::N}};
};

/// An answer that is no use without its name: nothing but the Required member says so.
struct Badge {
  Required<std::string> Name;

  static constexpr auto Fields = std::tuple{Base::Key{"name", &Badge::Name}};
};

/// Its badges are no use without their names, and the holder checks its own rank.
struct Holder {
  std::vector<Badge> Badges;
  std::optional<Badge> Best;
  int Rank = 0;

  // Part of what IsUsable asks, next to the Required members. Rank starts at 0, so an answer that
  // leaves it out is not complete.
  [[nodiscard]] bool IsComplete() const { return Rank > 0; }

  static constexpr auto Fields = std::tuple{Base::Key{"badges", &Holder::Badges}, Base::Key{"best", &Holder::Best},
                                            Base::Key{"rank", &Holder::Rank}};
};

/// The status and the count of an answer; none for one that did not decode.
std::pair<int, std::optional<int>> StatusAndCount(const PlatformNetworkResponse<Count>& response) {
  return {response.StatusCode, response.Data ? std::optional(response.Data->N) : std::nullopt};
}

class ServiceRouteTest : public SdkTest {
 protected:
  // The back end's key for the request below. Method and path have to agree with those in Request,
  // or the answers set up here would not be found.
  static constexpr auto Route = "POST /v1/things";
  static inline const RouteRequest Request{.Route = {HTTPMethod::Post, "https://things.corvana.invalid/v1/things"},
                                           .Body = 1,
                                           .Query = {{"a", "b c"}},
                                           .Headers = {{"Authorization", "keypair k"}}};

  ServiceRouteTest() { Start(); }

  [[nodiscard]] IPlatformNetworking& Networking() const { return *Services().NetworkClient; }
};

TEST_F(ServiceRouteTest, AnAwaitedRequestGoesOutWholeAndCompletesWithTheReading) {
  // A good answer, one that does not decode and one that never came. The last has no HTTP status
  // and reads as 0, and none of the three fails the task.
  for (const auto& [answer, reading] : std::vector<std::pair<Engine::WebResponse, std::pair<int, std::optional<int>>>>{
           {Http(201, R"({"n":3})"), {201, 3}}, {Http(500, "<html>"), {500, std::nullopt}}, {Offline(), {0, {}}}}) {
    SCOPED_TRACE(answer);
    backEnd.On(Route, answer);
    EXPECT_EQ(Await(AwaitOnRoute<Count>(Networking(), Request, StatusAndCount)), reading);
  }
  const Engine::WebRequest sent = backEnd.RequestsTo(Route).at(0);
  EXPECT_EQ(sent.Url, "https://things.corvana.invalid/v1/things?a=b%20c");
  EXPECT_EQ(sent.Body, "1");
  EXPECT_EQ(sent.Headers.Get("Authorization"), "keypair k");
}

TEST_F(ServiceRouteTest, WhatAReadingThrowsFailsItsTaskAndNotTheClient) {
  backEnd.On(Route, Http(200, R"({"n":3})"));
  const auto throwing = [](const PlatformNetworkResponse<Count>&) -> int { throw Unreadable(); };
  EXPECT_THROW(Await(AwaitOnRoute<Count>(Networking(), Request, throwing)), Unreadable);
  // The client still works after the throw, and the answer set up once serves this request as
  // well.
  EXPECT_EQ(Await(AwaitOnRoute<Count>(Networking(), Request, StatusAndCount)), std::pair(200, std::optional(3)));
}

TEST_F(ServiceRouteTest, WhatAReadingThrowsFailsItsRequestThroughTheFailureCallbackOnce) {
  backEnd.On(Route, Http(200, R"({"n":3})"));
  using Outcome = Reading<int, std::string>;
  // Like a service's reading, it names a failed answer in its own terms, and throws on a usable one.
  const auto throwing = [](const PlatformNetworkResponse<Count>& response) -> Outcome {
    if (response.Error) return Outcome(std::in_place_index<1>, response.Error->Message);
    throw Unreadable();
  };
  std::vector<std::string> outcomes;
  // Both callbacks write to one list, so a second call or a call of the wrong one would show. The
  // expected text wraps what the exception says, and nothing goes to the console.
  SendOnRoute<Count, int, std::string>(
      Networking(), Request, throwing, [&](int count) { outcomes.push_back(std::to_string(count)); },
      [&](const std::string& failure) { outcomes.push_back(failure); });
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("The answer could not be read: unreadable"));
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

TEST_F(ServiceRouteTest, ARequestAsThePlayerIsSentOnlyOnceThePlayerIsAuthenticated) {
  backEnd.On(Route, Http(200, R"({"n":3})"));
  const std::shared_ptr<IPlatformNetworking> networking = Services().NetworkClient;
  // Held in an optional so that the test can destroy the signal while a request still waits for
  // it.
  auto signal = std::make_optional<Engine::CompletionSource<bool>>();
  const auto task = AwaitOnRoute<Count>(networking, signal->GetTask(), Request, StatusAndCount);
  // Gives the request every chance to go out; it must still be held back, as the signal has no
  // result yet.
  Settle();
  EXPECT_THAT(backEnd.RequestsTo(Route), IsEmpty());
  signal->TrySetResult(true);
  EXPECT_EQ(Await(task), std::pair(200, std::optional(3)));

  // A signal that is gone before the player is authenticated fails the request unsent.
  signal.emplace();
  const auto abandoned = AwaitOnRoute<Count>(networking, signal->GetTask(), Request, StatusAndCount);
  signal.reset();
  EXPECT_THROW(Await(abandoned), Engine::OperationCanceled);
  EXPECT_THAT(backEnd.RequestsTo(Route), SizeIs(1));
}

TEST_F(ServiceRouteTest, ASentRequestIsReadOnceWhetherOrNotAnybodyWantsTheReading) {
  backEnd.On(Route, Http(200, R"({"n":3})"), Http(404));
  int reads = 0;
  const auto counting = [&reads](const PlatformNetworkResponse<Count>& response) {
    ++reads;
    return response.StatusCode;
  };
  std::vector<int> statuses;
  // Without a callback the answer is still read, which the count of 2 shows. The 200 goes nowhere,
  // so the list holds just the 404 of the second request.
  SendOnRoute<Count>(Networking(), Request, counting, {});
  SendOnRoute<Count>(Networking(), Request, counting, Callback<int>(Into(statuses)));
  Settle();
  EXPECT_EQ(reads, 2);
  EXPECT_THAT(statuses, ElementsAre(404));
}

TEST_F(ServiceRouteTest, AnAnswerWithoutAMemberItRequiresIsNeverUsable) {
  const auto name = [](const PlatformNetworkResponse<Badge>& response) {
    return IsUsable(response) ? std::optional(*response.Data->Name) : std::nullopt;
  };
  // An empty name is still a name, and the key matches in either case. A missing member, a null
  // member, a null answer and a different key all leave the badge unusable, although the status is
  // 200 throughout.
  for (const auto& [body, reading] :
       std::vector<std::pair<std::string, std::optional<std::string>>>{{R"({"name":"gold"})", "gold"},
                                                                       {R"({"Name":""})", ""},
                                                                       {"{}", {}},
                                                                       {R"({"name":null})", {}},
                                                                       {"null", {}},
                                                                       {R"({"title":"gold"})", {}}}) {
    SCOPED_TRACE(body);
    backEnd.On(Route, Http(200, body));
    EXPECT_EQ(Await(AwaitOnRoute<Badge>(Networking(), Request, name)), reading);
  }
  // Reading a Required member that was never set throws, so a reading has to ask IsUsable first.
  EXPECT_THROW(std::ignore = *Badge().Name, std::logic_error);
}

TEST_F(ServiceRouteTest, ARequiredMemberAtAnyDepthAndTheRecordsOwnCheckDecideWhetherAnAnswerIsUsable) {
  const auto isUsable = [](const PlatformNetworkResponse<Holder>& response) { return IsUsable(response); };
  // One badge without a name spoils the whole answer, however good the others are. Best may be
  // absent, but once present it needs its name. The fifth body fails on the rank alone, and an
  // empty body yields no record at all.
  for (const auto& [body, usable] : std::vector<std::pair<std::string, bool>>{
           {R"({"badges":[{"name":"gold"}],"best":{"name":"gold"},"rank":1})", true},
           {R"({"badges":[],"rank":1})", true},
           {R"({"badges":[{"name":"gold"},{}],"rank":1})", false},
           {R"({"best":{"title":"gold"},"rank":1})", false},
           {R"({"badges":[{"name":"gold"}]})", false},
           {"", false}}) {
    SCOPED_TRACE(body);
    backEnd.On(Route, Http(200, body));
    EXPECT_EQ(Await(AwaitOnRoute<Holder>(Networking(), Request, isUsable)), usable);
  }
}

}  // namespace
}  // namespace Corvana::Platform
