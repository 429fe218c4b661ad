/*
 * These tests play both ends of an invite against a scripted back end: one player generates a
 * link, and another app opened through it claims the token. Generating asks for a token, then has
 * the deep-link service make a link, and then fills the clipboard and logs an event; claiming
 * starts from the launch link and ends in the app's callback. The back end's answers and request
 * log, the analytics and the list of claims outlive a restart, so a test can follow one invite
 * across two players. The deep-link settings have to be in place before each start that uses
 * links.
 */
#include <nlohmann/json.hpp>

#include "API/DeepLink/IDeepLinkService.h"
#include "API/Friends/IFriendsService.h"
#include "engine/scene/Assets.h"
#include "engine/web/Url.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

constexpr auto TokenRoute = "POST friends.corvana.invalid/api/v1/invites/token";
constexpr auto ClaimRoute = "POST friends.corvana.invalid/api/v1/invites/token/claim";
constexpr auto CreateLinkRoute = "POST deep-link.corvana.invalid/deeplink";
// The domain is the one that Configure registers, and the last part, "abc", is the short id under
// which RestartAsTheInvitedPlayer has the back end look the link up.
constexpr auto InviteLink = "https://our.domain/abc";

// The second player's id and token differ from the fixture's own, so a request's header shows
// which of the two players sent it.
const std::string OtherId = "99999999-2222-4333-8444-555555555555";
const std::string OtherToken = "other-token";

/// The deep-link back end's record of an invite link.
Engine::WebResponse LinkAnswer(const std::string& token, const std::string& shortLink = InviteLink) {
  // The payload is JSON text within the JSON answer, so the token "t1" travels as the string
  // {"token":"t1"}. An empty short link makes an answer that the service treats as unreadable.
  return Http(200, Base::JsonText({{"deep_link",
                                    {{"short_id", "abc"},
                                     {"action_id", "friendsinvitetoken"},
                                     {"payload", Base::JsonText({{"token", token}})},
                                     {"short_link", shortLink}}}}));
}

/// Loses the requests on one path, as a transport does that goes away with them.
class LosingTransport final : public Engine::IWebTransport {
 public:
  LosingTransport(std::unique_ptr<Engine::IWebTransport> transport, std::string path)
      : transport(std::move(transport)), path(std::move(path)) {}

  // A request on the lost path is dropped with its completion uncalled, which is destroyed
  // unanswered. The comparison is exact, so losing "/deeplink" still lets "/deeplink/abc" through.
  // The address is read before the request is moved on.
  void Send(Engine::WebRequest request, Completion completion) override {
    if (Engine::Url::Parse(request.Url)->Path != path) transport->Send(std::move(request), std::move(completion));
  }

 private:
  std::unique_ptr<Engine::IWebTransport> transport;
  std::string path;
};

class FriendsTest : public SdkTest {
 protected:
  // The token request succeeds by default; a test that needs a failure sets another answer on the
  // same route.
  FriendsTest() { backEnd.On(TokenRoute, Http(200, R"({"token":"t1"})")); }

  /// Another player on this device, whose app the invite link opens.
  void RestartAsTheInvitedPlayer() {
    launchUrl = InviteLink;
    Restart();
    // The answers are set before Open, because the start itself asks for the account and then
    // looks up the launch link.
    backEnd.On("POST /accounts", AccountAnswer(OtherId, OtherToken));
    backEnd.On("GET deep-link.corvana.invalid/deeplink/abc", LinkAnswer("t1"));
    Open(NewBuilder().WithPlayer(OtherId));
    // A claim hands no future to the test, so time has to pass for the login, the lookup and the
    // claim to follow one another.
    RunFor(1s);
  }

  /// The deep-link settings of the next build.
  static void Configure() {
    Engine::Assets::Current().Add("DeepLinkConfig", std::string(R"({"domains": ["our.domain"]})"));
  }

  // The options are read at this call, so a test can change them between two starts, for example
  // by clearing the callback.
  void Open(Builder& builder) {
    Configure();
    Start(builder.WithAnalytics("app", {.CustomAnalytics = analytics}).WithDeepLink().WithFriends(options));
  }
  // This overload takes a temporary or the default builder. Inside it the named parameter is an
  // lvalue, so the call goes to the overload above and not back to itself.
  void Open(Builder&& builder = NewBuilder()) { Open(builder); }

  Result<std::string> Generate(bool copyToClipboard = true) {
    return Await(platform->Friends()->GenerateInviteLink(copyToClipboard));
  }

  // The log also holds the SDK's own events, such as "PlatformSDKInitialized", hence the filter.
  // The suffix makes a friends event with unexpected parameters fail a comparison by name.
  [[nodiscard]] std::vector<std::string> FriendsEvents() const {
    std::vector<std::string> events;
    for (const auto& [name, parameters] : analytics->Events) {
      if (name.starts_with("friends:")) events.push_back(name + (parameters.empty() ? "" : " with parameters"));
    }
    return events;
  }

  /// Each claim's outcome, as "first time", "again" or the failure's message.
  [[nodiscard]] std::vector<std::string> Claims() const {
    std::vector<std::string> outcomes;
    for (const auto& claim : claims) {
      outcomes.push_back(claim.IsSuccessful() ? (claim.Value().IsFirstTime() ? "first time" : "again")
                                              : Base::MessageOf(claim.Exception()));
    }
    return outcomes;
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::vector<Result<FriendshipStarted>> claims;
  // The callback is built from the list of claims, which therefore has to be declared first:
  // members are initialised in the order of their declaration.
  Friends::FriendsOptions options{.OnInviteClaimed = Into(claims)};
};

TEST_F(FriendsTest, AnInviteThatOnePlayerMakesIsClaimedByAnotherThroughTheLink) {
  // Leaderboards are switched on just to give the list of enabled services, checked below, one
  // more entry whose place is known.
  Open(NewBuilder().WithLeaderboards());
  backEnd.On(CreateLinkRoute, LinkAnswer("t1"));
  EXPECT_EQ(Generate().Value(), InviteLink);
  EXPECT_THAT(host.ClipboardTexts, ElementsAre(InviteLink));
  EXPECT_THAT(FriendsEvents(), ElementsAre("friends:LinkGenerated"));
  const auto created = Base::ParseJson(backEnd.RequestsTo(CreateLinkRoute).at(0).Body);
  EXPECT_EQ(created["action_id"], "friendsinvitetoken");
  EXPECT_EQ(created["payload"], R"({"token":"t1"})");
  // The token request has no body; the header alone tells the back end whose invite it is.
  EXPECT_EQ(backEnd.RequestsTo(TokenRoute).at(0).Body, "");
  EXPECT_EQ(backEnd.RequestsTo(TokenRoute).at(0).Headers.Get("Corvana-Platform-Player-Token"), Token);
  const auto initialized =
      std::ranges::find(analytics->Events, "PlatformSDKInitialized", &std::pair<std::string, EventParameters>::first);
  // The iterator is dereferenced next, so a missing event has to end the test here.
  ASSERT_NE(initialized, analytics->Events.end());
  EXPECT_THAT(initialized->second.Find("enabled_services"),
              Pointee(Optional(EndsWith(";Analytics;Leaderboards;DeepLink;Friends"))));

  // The two answers are used up in order: the claim at launch gets the first, and the link opened
  // later gets the second.
  backEnd.On(ClaimRoute, Http(200, R"({"firstTime":true})"), Http(200, R"({"firstTime":false})"));
  RestartAsTheInvitedPlayer();
  EXPECT_THAT(Claims(), ElementsAre("first time"));
  EXPECT_EQ(claims.at(0).ToString(),
            "Result: IsSuccessful=True, Exception={ null }, Value={ FriendshipStarted { IsFirstTime = True } }");
  const auto claimed = backEnd.RequestsTo(ClaimRoute);
  ASSERT_THAT(claimed, SizeIs(1));
  EXPECT_EQ(claimed[0].Body, R"({"token":"t1"})");
  EXPECT_EQ(claimed[0].Headers.Get("Corvana-Platform-Player-Token"), OtherToken);

  // A link that comes later is claimed too, also with a token that was claimed before.
  application->OpenThroughLink(InviteLink);
  Settle();
  EXPECT_THAT(Claims(), ElementsAre("first time", "again"));
  EXPECT_THAT(FriendsEvents(), ElementsAre("friends:LinkGenerated", "friends:LinkClaimed", "friends:LinkClaimed"));
}

TEST_F(FriendsTest, AFailedTokenOrLinkIsAnErrorWithoutAnEvent) {
  Open();
  backEnd.On(CreateLinkRoute, LinkAnswer("t1"));
  // The statuses 400, 401, 404 and 500 have messages of their own, even when the body holds a
  // token. Any other failure in the table reports its number: 201 is refused despite a good body,
  // a 200 without a usable token reads "unexpected error: 200", and a lost connection counts as 0.
  const std::vector<std::pair<Engine::WebResponse, std::string>> tokenAnswers{
      {Http(400, R"({"token":"t1"})"), "bad request"},
      {Http(401), "unauthorized"},
      {Http(404), "not found"},
      {Http(500), "internal server error"},
      {Http(403, R"({"token":"t1"})"), "unexpected error: 403"},
      {Http(201, R"({"token":"t1"})"), "unexpected error: 201"},
      {Http(200, "<html>"), "unexpected error: 200"},
      {Http(200, "null"), "unexpected error: 200"},
      {Http(200, R"({"token":""})"), "unexpected error: 200"},
      {Offline(), "unexpected error: 0"},
  };
  for (const auto& [answer, message] : tokenAnswers) {
    SCOPED_TRACE(answer);
    backEnd.On(TokenRoute, answer);
    EXPECT_EQ(Base::MessageOf(Generate().Exception()), message);
  }
  // Without a token no link may be asked for, so ten failures leave this route untouched.
  EXPECT_THAT(backEnd.RequestsTo(CreateLinkRoute), IsEmpty());

  backEnd.On(TokenRoute, Http(200, R"({"token":"t1"})"));
  // From here on the token is granted and the second step fails. An error status and an unreadable
  // answer are told apart in the message, and an empty short link counts as unreadable.
  const std::vector<std::pair<Engine::WebResponse, std::string>> linkAnswers{
      {Http(500), "failed to generate invite link: ProtocolError"},
      {Http(200, "<html>"), "failed to generate invite link: The answer could not be read."},
      {LinkAnswer("t1", ""), "failed to generate invite link: The answer could not be read."},
      {Http(200, "{}"), "failed to generate invite link: The answer could not be read."},
  };
  for (const auto& [answer, message] : linkAnswers) {
    SCOPED_TRACE(answer);
    backEnd.On(CreateLinkRoute, answer);
    EXPECT_EQ(Base::MessageOf(Generate().Exception()), message);
  }
  // Neither the ten token failures nor the four link failures may leave a trace in the analytics
  // or on the clipboard.
  EXPECT_THAT(FriendsEvents(), IsEmpty());
  EXPECT_THAT(host.ClipboardTexts, IsEmpty());

  backEnd.On(CreateLinkRoute, LinkAnswer("t1"));
  EXPECT_EQ(Generate(/*copyToClipboard=*/false).Value(), InviteLink);
  EXPECT_THAT(host.ClipboardTexts, IsEmpty());
  EXPECT_THAT(FriendsEvents(), ElementsAre("friends:LinkGenerated"));
}

TEST_F(FriendsTest, ALinkThatTheDeepLinkServiceNeverAnswersIsAnError) {
  // The wrapper sits in front of the same back end, so the token request still succeeds and the
  // link's creation alone is lost. The call must then end as cancelled instead of waiting for
  // good.
  Restart(std::make_unique<LosingTransport>(backEnd.Connect(), "/deeplink"));
  Open();
  EXPECT_EQ(Base::MessageOf(Generate().Exception()), "failed to generate invite link: The operation was canceled.");
  EXPECT_THAT(FriendsEvents(), IsEmpty());
}

TEST_F(FriendsTest, EveryClaimIsReportedOnceAndAFailureIsNotRetried) {
  // A 200 without "firstTime" counts as a repeated claim, not as a failure. An empty body does not
  // parse and is a failure, and so is a 401 whose body claims success.
  const std::vector<std::pair<Engine::WebResponse, std::string>> cases{
      {Http(200, R"({"firstTime":true})"), "first time"},
      {Http(200, "{}"), "again"},
      {Http(401, R"({"firstTime":true})"), "unauthorized"},
      {Http(500), "internal server error"},
      {Http(200, ""), "unexpected error: 200"},
      {Offline(), "unexpected error: 0"},
  };
  for (const auto& [answer, outcome] : cases) {
    SCOPED_TRACE(answer);
    claims.clear();
    analytics->Events.clear();
    backEnd.On(ClaimRoute, answer);
    RestartAsTheInvitedPlayer();
    EXPECT_THAT(Claims(), ElementsAre(outcome));
    EXPECT_THAT(
        FriendsEvents(),
        ElementsAre(outcome == "first time" || outcome == "again" ? "friends:LinkClaimed" : "friends:LinkClaimFailed"));
  }
  // The back end's log runs across the restarts, so six cases must have made exactly six claim
  // requests; one retry would make it seven.
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(cases.size()));

  // Without the app's callback, the claim and its event still happen; without analytics, the claim alone.
  claims.clear();
  analytics->Events.clear();
  options.OnInviteClaimed = {};
  backEnd.On(ClaimRoute, Http(200, "{}"));
  RestartAsTheInvitedPlayer();
  EXPECT_THAT(FriendsEvents(), ElementsAre("friends:LinkClaimed"));
  Restart();
  Configure();
  // This start goes without analytics. The launch link is still the one set for the invited
  // player, so the claim happens again. With the claim before it, that makes two requests beyond
  // the cases.
  Start(NewBuilder().WithDeepLink().WithFriends({.OnInviteClaimed = Into(claims)}));
  RunFor(1s);
  EXPECT_THAT(Claims(), ElementsAre("again"));
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(cases.size() + 2));
}

TEST_F(FriendsTest, RequestsWaitForTheAuthenticationAndTheServiceNeedsDeepLinks) {
  backEnd.On("POST /accounts", NoAnswerYet());
  Open();
  backEnd.On(CreateLinkRoute, LinkAnswer("t1"));
  const auto link = platform->Friends()->GenerateInviteLink(false);
  Settle();
  // The call was made and the SDK has settled, yet nothing may go out before there is a player
  // token to send.
  EXPECT_THAT(backEnd.RequestsTo(TokenRoute), IsEmpty());
  backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
  EXPECT_EQ(Await(link).Value(), InviteLink);

  Restart();
  // Friends are asked for without deep links, and the service is then simply not there: callers
  // get null, not a start that fails.
  Start(NewBuilder().WithFriends({}));
  EXPECT_EQ(platform->Friends(), nullptr);
}

}  // namespace
}  // namespace Testing
