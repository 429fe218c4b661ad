/*
 * Tests how a player's audiences are fetched: the body and headers of the request, the decoding of
 * the segments, and the exception that a failed answer turns into. Open starts the SDK with the
 * LiveOps options that supply the game id and the API token, Fetch waits for the result, and
 * FailureOf unpacks a failure into a tuple that can be compared. The host that is asked decides
 * whether the player's token goes along.
 */
#include "API/Audience/IAudiences.h"
#include "API/Core/PlatformService.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using Corvana::Platform::Audience::Attributes;
using Corvana::Platform::Audience::AudienceException;
using Corvana::Platform::Audience::AudienceOptions;
using Segment = Corvana::Platform::Audience::Audience;
using namespace testing;

constexpr auto StagingRoute = "POST audience-staging.corvana.invalid/api/v1/segments/evaluate";

/// What another host would have answered is not the answer to the request.
Engine::WebResponse Redirected(int status, std::string body) {
  // The Location header is what sets this apart from a plain answer with the same status.
  Engine::HttpHeaders headers;
  headers.Set("Location", "https://elsewhere.example/api/v1/segments/evaluate");
  return Engine::WebResponse::Answered(status, std::move(body), std::move(headers));
}

class AudienceTest : public SdkTest {
 protected:
  void Open(AudienceOptions options = {}, PlatformEnvironment environment = PlatformEnvironment::Development) {
    Builder builder({.ProjectId = "p1", .Environment = environment});
    // These options come back in the request as game_id 7 and as the "keypair api-token"
    // authorization.
    Start(builder.WithPlayer(AccountId).WithLiveOps({.GameId = 7, .ApiToken = "api-token"}).WithAudience(options));
  }

  Result<std::vector<Segment>> Fetch(std::optional<Attributes> attributes = std::nullopt) {
    return Await(platform->Audiences()->Fetch(std::move(attributes)));
  }

  /// The status and message of a failed fetch, and whether a body failed to decode.
  static std::tuple<int, std::string, bool> FailureOf(const Result<std::vector<Segment>>& result) {
    // The result must be a failure, since rethrow_exception needs an exception to throw. One of
    // another type is not caught here and fails the test.
    try {
      std::rethrow_exception(result.Exception());
    } catch (const AudienceException& failure) {
      return {failure.StatusCode(), failure.what(), failure.InnerException() != nullptr};
    }
  }
};

TEST_F(AudienceTest, EvaluatesTheAttributesUnderTheAccountOfTheBuild) {
  Open();
  // 9007199254740993 is 2^53 + 1, which a double can't hold: an id that passed through floating
  // point would end in 992. The second segment has no is_default and reads as false.
  backEnd.On(StagingRoute, Http(200, R"({"segments":[{"id":12,"is_default":true},{"id":9007199254740993}]})"));

  const auto result = Fetch(Attributes{{"level", 3}, {"vip", "yes"}});
  EXPECT_THAT(result.Value(), ElementsAre(Segment{12, true}, Segment{9007199254740993, false}));
  EXPECT_TRUE(Fetch().IsSuccessful());

  const auto requests = backEnd.RequestsTo(StagingRoute);
  // Ends the test here if a request is missing, before the list is indexed.
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].Body,
            R"({"game_id":7,"player_id":")" + AccountId + R"(","attributes":{"level":3,"vip":"yes"}})");
  // Without attributes the key is still sent, with null.
  EXPECT_EQ(requests[1].Body, R"({"game_id":7,"player_id":")" + AccountId + R"(","attributes":null})");
  EXPECT_EQ(requests[0].Headers.Get("Authorization"), "keypair api-token");
}

TEST_F(AudienceTest, EveryOtherAnswerIsAnAudienceException) {
  Open();
  // Expected are the status, the message and whether decoding failed. 400, 401, 404 and 500 have
  // fixed messages; the others quote the raw body and the transport's error. An empty body and a
  // bare null do not count as decoding failures, while a body of the wrong shape does. A redirect
  // fails even if its body holds a readable list, and no connection at all gives status 0.
  const std::vector<std::pair<Engine::WebResponse, std::tuple<int, std::string, bool>>> cases = {
      {Http(400), {400, "bad request", false}},
      {Http(401, "{}"), {401, "unauthorized access", false}},
      {Http(404), {404, "success on communication, but no entity was found", false}},
      {Http(500, "<html>"), {500, "internal server error", true}},
      {Http(201, "{}"), {201, "unknown error: raw data: {}; error message: ", true}},
      // An evaluation without its list is none.
      {Http(200, "{}"), {200, "unknown error: raw data: {}; error message: ", true}},
      {Http(200, R"({"segments":null})"),
       {200, R"(unknown error: raw data: {"segments":null}; error message: )", true}},
      {Http(200, R"({"segment":[]})"), {200, R"(unknown error: raw data: {"segment":[]}; error message: )", true}},
      {Http(200, "<html>"), {200, "unknown error: raw data: <html>; error message: ", true}},
      {Http(200, "null"), {200, "unknown error: raw data: null; error message: ", false}},
      {Http(200), {200, "unknown error: raw data: ; error message: ", false}},
      {Offline(), {0, "unknown error: raw data: ; error message: ConnectionError", false}},
      {Redirected(302, R"({"segments":[]})"),
       {302, R"(unknown error: raw data: {"segments":[]}; error message: ProtocolError)", false}},
      {Redirected(307, ""), {307, "unknown error: raw data: ; error message: ProtocolError", false}},
      {Http(301, R"({"segments":[]})"),
       {301, R"(unknown error: raw data: {"segments":[]}; error message: ProtocolError)", false}},
  };
  for (const auto& [answer, failure] : cases) {
    // Names the answer in the output, as all cases share the lines below.
    SCOPED_TRACE(answer);
    backEnd.On(StagingRoute, answer);
    EXPECT_EQ(FailureOf(Fetch()), failure);
  }
}

TEST_F(AudienceTest, OnlyTheProductionHostIsTrustedWithThePlayersToken) {
  Open({}, PlatformEnvironment::Production);
  backEnd.On("POST audience.corvana.invalid/api/v1/segments/evaluate", Http(200, R"({"segments":[]})"));
  EXPECT_THAT(Fetch().Value(), IsEmpty());
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);

  Restart();
  // The environment is still Production and only the address differs, so it is the host that
  // withholds the token.
  Open({.ApiUrl = "https://audience-staging.corvana.invalid"}, PlatformEnvironment::Production);
  backEnd.On(StagingRoute, Http(200, R"({"segments":[]})"));
  EXPECT_TRUE(Fetch().IsSuccessful());
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), std::nullopt);
}

TEST_F(AudienceTest, NeedsTheLiveOpsOptions) {
  // WithLiveOps is left out, so there is neither a game id nor an API token. The SDK still starts,
  // with a null service and an error in the console.
  Start(NewBuilder().WithAudience({}));
  EXPECT_EQ(platform->Audiences(), nullptr);
  EXPECT_THAT(console.TakeErrors(),
              Contains(StartsWith("[Platform] Audience module not initialized due to missing LiveOps config. Please "
                                  "provide it via the CorvanaPlatformBuilder.WithLiveOps() method")));
}

}  // namespace
}  // namespace Testing
