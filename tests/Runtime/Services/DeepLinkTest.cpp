/*
 * Drives the deep link service through a whole platform with a scripted back end. Links opened by
 * the app and click labels from Adjust become look-ups by short ID; the records that come back
 * surface as raised links, typed subscriptions, session parameters and attributions. In the other
 * direction, GenerateLink posts a payload and gets a short link back. The settings asset has to be
 * in place before the platform is built, and an answer before the request it is for. NoAnswerYet
 * keeps a request open, so a test can choose the order in which answers arrive.
 */
#include <nlohmann/json.hpp>

#include "API/DeepLink/IDeepLinkService.h"
#include "API/Identification/IPlatformIdentification.h"
#include "engine/scene/Assets.h"
#include "engine/web/Url.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

// Serves as the typed payload of most links here. The default equality lets the matchers compare
// whole values.
struct Invite {
  std::string Token;
  int Level = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"Token", &Invite::Token}, Base::Key{"Level", &Invite::Level}};

  bool operator==(const Invite&) const = default;
};

/// A payload that can't be written.
struct Unwritable {};

}  // namespace
}  // namespace Testing

// A specialisation has to stand in a scope that encloses the template's namespace, which is why
// the Testing namespaces are closed above and reopened below. Write throws, so serializing this
// payload fails with a message that a test can find again in the failure callback.
template <>
struct Base::JsonCodec<Testing::Unwritable> {
  static void Read(const JsonReader& /*reader*/, Testing::Unwritable& /*value*/) {}
  static void Write(const JsonWriter& /*writer*/, const Testing::Unwritable& /*value*/) {
    throw std::runtime_error("no JSON for this");
  }
};

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;
using DeepLink::IDeepLinkService;
using DeepLink::ShortLink;
using Link = DeepLink::DeepLink;
using Attribution = DeepLink::Attribution;

constexpr auto Host = "deep-link.corvana.invalid";
constexpr auto CreateRoute = "POST deep-link.corvana.invalid/deeplink";
constexpr auto InstallRoute = "POST deep-link.corvana.invalid/install";

// The short ID goes into the route as it is, without encoding.
std::string LookUpRoute(const std::string& shortId) { return "GET deep-link.corvana.invalid/deeplink/" + shortId; }

/// The back end's record of a link, as it answers a look-up or a creation.
Base::Json LinkRecord(const std::string& shortId, const std::string& actionId, const std::string& payload) {
  // The payload is a string that itself holds JSON, not a nested object. ExpectedLink mirrors
  // these values, so the two have to change together.
  return {{"short_id", shortId},
          {"action_id", actionId},
          {"creator_account_id", "creator"},
          {"platform_project_id", "p1"},
          {"platform_environment", "development"},
          {"domain", "our.domain"},
          {"payload", payload},
          {"short_link", "https://our.domain/" + shortId},
          {"expiration_timestamp", 1700000000}};
}

Engine::WebResponse LinkAnswer(const std::string& shortId, const std::string& actionId, const std::string& payload) {
  return Http(200, Base::JsonText({{"deep_link", LinkRecord(shortId, actionId, payload)}}));
}

Link ExpectedLink(const std::string& shortId, const std::string& actionId, const std::string& payload) {
  return {.ActionId = actionId,
          .ShortId = shortId,
          .CreatorAccountId = "creator",
          .Domain = "our.domain",
          .ShortLink = "https://our.domain/" + shortId,
          .PayloadString = payload,
          .ExpirationTimestamp = 1700000000};
}

// These are the JSON forms of Invite{"first", 3} and Invite{"second", 4}; the differing values
// show which link a test received.
const std::string FirstInvite = R"({"Token":"first","Level":3})";
const std::string SecondInvite = R"({"Token":"second","Level":4})";

class DeepLinkTest : public SdkTest {
 protected:
  /// The settings asset of the next build.
  static void Configure(std::string asset = R"({"domains": ["our.domain"]})") {
    Engine::Assets::Current().Add("DeepLinkConfig", std::move(asset));
  }

  void Open() {
    // The asset comes first because the build reads it. Adjust is part of the set because
    // Attribute reports its click labels through it.
    Configure();
    Start(NewBuilder().WithAnalytics("app").WithAdjust("token").WithDeepLink());
  }

  // Dereferences without a check, so it is only for tests where the service was built; those that
  // expect none ask the platform directly.
  IDeepLinkService& Links() const { return *platform->DeepLink(); }

  void Follow(const std::string& url) {
    application->OpenThroughLink(url);
    Settle();
  }

  void Attribute(const std::string& clickLabel) {
    // The tracker's name is fixed, so attributions in these tests differ only in label and link.
    phone->Adjust->ChangeAttribution("tracker", clickLabel);
    Settle();
  }

  [[nodiscard]] std::vector<std::string> PathsAsked() const {
    std::vector<std::string> paths;
    for (const auto& request : backEnd.Requests()) {
      const auto url = Engine::Url::Parse(request.Url);
      // Other services use the same back end, so only requests to the deep link host count. The
      // paths stay encoded and in the order of the requests.
      if (url && url->Host == Host) paths.push_back(request.Method + " " + url->Path);
    }
    return paths;
  }

  /// Each callback's outcome of a callback form, as "success URL" or "failure MESSAGE".
  template <class Generate>
  std::vector<std::string> Outcomes(Generate generate) {
    // Each call adds an entry, so a missing callback gives an empty list and a repeated one gives
    // two. The callbacks refer to this local list, which is why Settle runs before the return.
    std::vector<std::string> outcomes;
    generate([&outcomes](const ShortLink& link) { outcomes.push_back("success " + link.URL.value_or("")); },
             [&outcomes](const std::string& message) { outcomes.push_back("failure " + message); });
    Settle();
    return outcomes;
  }
};

TEST_F(DeepLinkTest, FollowsTheLaunchLinkAndLaterOnesWithThePlayersToken) {
  // The launch URL is set before Restart and the answer before Open, because the launch link is
  // looked up while the platform starts.
  launchUrl = "https://our.domain/x/abc/";
  Restart();
  backEnd.On(LookUpRoute("abc"), LinkAnswer("abc", "invite", FirstInvite));
  Open();
  EXPECT_EQ(Links().GetSessionParameter<Invite>("invite"), (Invite{"first", 3}));

  std::vector<Invite> subscribed;
  std::vector<Link> raised;
  // Subscribed after the launch link was resolved, so only the second link may arrive here.
  const auto subscription = Links().Subscribe<Invite>("invite", Into(subscribed));
  const auto watch = Links().OnDeepLink().Subscribe(Into(raised));
  backEnd.On(LookUpRoute("def"), LinkAnswer("def", "invite", SecondInvite));
  // The host matches whatever its case, and the query and fragment are left out of the look-up:
  // this asks for /deeplink/def.
  Follow("https://OUR.domain/def?from=mail#top");

  EXPECT_THAT(subscribed, ElementsAre(Invite{"second", 4}));
  EXPECT_THAT(raised, ElementsAre(ExpectedLink("def", "invite", SecondInvite)));
  EXPECT_EQ(Links().GetSessionParameter<Invite>("invite"), (Invite{"second", 4}));
  // Reading a session parameter doesn't use it up, so the second read gives the same value.
  EXPECT_EQ(Links().GetSessionParameter<Invite>("invite"), (Invite{"second", 4}));
  EXPECT_THAT(PathsAsked(), ElementsAre("GET /deeplink/abc", "GET /deeplink/def"));
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);
}

TEST_F(DeepLinkTest, OnlyTheLastSegmentOfALinkOnAConfiguredHostIsAskedFor) {
  Open();
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"https://our.domain/abc", "/deeplink/abc"},
      {"https://our.domain/a/b/abc//", "/deeplink/abc"},
      {"app://our.domain:8443/abc", "/deeplink/abc"},
      {"https://our.domain/a%20b", "/deeplink/a%20b"},
      {"https://our.domain/a%2Fb", std::nullopt},
      {"https://our.domain/..%2F..%2Fv1%2Fwallet", std::nullopt},
      {"https://our.domain/a%5cb", std::nullopt},
      {"https://our.domain/%2e%2E%2f", std::nullopt},
      {"https://our.domain/...", "/deeplink/..."},
      {"https://our.domain/a%252Fb", "/deeplink/a%252Fb"},
      {"https://our.domain/a;b=c", "/deeplink/a%3Bb%3Dc"},
      {"https://our.domain@other.host/x", std::nullopt},
      {"https://our.domain.other.host/x", std::nullopt},
      {"https://other.host/our.domain", std::nullopt},
      {"https://our.domain/", std::nullopt},
      {"https://our.domain//", std::nullopt},
      {"https://our.domain", std::nullopt},
      {"https://our.domain/abc/..", std::nullopt},
      {"https://our.domain/%2e%2E", std::nullopt},
      {"https://our.domain/x/%2e", std::nullopt},
      {"our.domain/abc", std::nullopt},
      {"https://our domain/abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, path] : cases) {
    SCOPED_TRACE(url);
    // Requests add up over the loop, so each case looks only at the paths beyond this count.
    const std::size_t before = PathsAsked().size();
    Follow(url);
    const auto asked = PathsAsked();
    if (path) {
      EXPECT_THAT(std::vector(asked.begin() + before, asked.end()), ElementsAre("GET " + *path));
    } else {
      EXPECT_EQ(asked.size(), before);
    }
  }
}

TEST_F(DeepLinkTest, AClickLabelThatNamesALinkResolvesItAndAttributesTheInstall) {
  Open();
  std::vector<std::pair<Attribution, std::optional<Attribution>>> heard;
  // Reads the Attribution property from inside the callback, which proves that it is already set
  // when the event is raised.
  const auto watch = Links().OnAttribution().Subscribe(
      [this, &heard](const Attribution& attribution) { heard.emplace_back(attribution, Links().Attribution()); });
  EXPECT_EQ(Links().Attribution(), std::nullopt);
  backEnd.On(LookUpRoute("abc"), LinkAnswer("abc", "invite", FirstInvite));
  backEnd.On(InstallRoute,
             Http(200, Base::JsonText({{"install_event", {{"Id", "e1"}, {"timestamp", 5}}},
                                       {"originating_deeplink", LinkRecord("abc", "invite", FirstInvite)}})));
  Attribute("DPSID-abc");

  const Attribution expected{"tracker", "DPSID-abc", ExpectedLink("abc", "invite", FirstInvite)};
  EXPECT_THAT(heard, ElementsAre(Pair(expected, expected)));
  EXPECT_EQ(Links().Attribution(), expected);
  // The link behind a click label becomes the session parameter just as an opened link does.
  EXPECT_EQ(Links().GetSessionParameter<Invite>("invite"), (Invite{"first", 3}));
  const auto reports = backEnd.RequestsTo(InstallRoute);
  ASSERT_EQ(reports.size(), 1);
  // Compares the body as text, so the order of the fields counts too.
  EXPECT_EQ(reports[0].Body, R"({"originating_deeplink_short_id":"abc","device_id":")" +
                                 platform->Identification().DeviceId() +
                                 R"(","platform_project_id":"p1","platform_environment":"development","account_id":")" +
                                 AccountId + R"("})");

  // The look-up still succeeds here, but neither install answer names a link, so the attribution
  // is raised with the tracker and label alone.
  backEnd.On(InstallRoute, Http(500), Http(200, "{}"));
  for (int failed = 0; failed < 2; ++failed) Attribute("DPSID-abc");
  EXPECT_THAT(heard, ElementsAre(_, Pair(Attribution{"tracker", "DPSID-abc", {}}, _),
                                 Pair(Attribution{"tracker", "DPSID-abc", {}}, _)));
}

TEST_F(DeepLinkTest, OnlyALabelThatBeginsWithThePrefixIsFollowed) {
  Open();
  struct Case {
    std::string Label;
    /// What is asked of the back end.
    std::vector<std::string> Paths;
  };
  // Two decisions are told apart: any label with the exact prefix reports an install, but only a
  // usable ID is looked up as well. For "DPSID-a b:c%20d" the space gets encoded and the existing
  // %20 stays, giving a%20b:c%20d. An ID with a slash, plain or encoded, skips the look-up and
  // keeps the report. The prefix is case-sensitive, so dpsid-abc does nothing.
  const std::vector<Case> cases{
      {"DPSID-abc", {"GET /deeplink/abc", "POST /install"}},
      {"DPSID-", {"GET /deeplink/", "POST /install"}},
      {"DPSID-a b:c%20d", {"GET /deeplink/a%20b:c%20d", "POST /install"}},
      {"DPSID-a b/c%20d", {"POST /install"}},
      {"DPSID-..%2F..%2Fv1%2Fwallet", {"POST /install"}},
      {"DPSID-a\\b", {"POST /install"}},
      {"DPSID-..", {"POST /install"}},
      {"DPSID-%2E", {"POST /install"}},
      {"dpsid-abc", {}},
      {"abc", {}},
      {"", {}},
  };
  for (const auto& [label, paths] : cases) {
    SCOPED_TRACE(label);
    const std::size_t before = PathsAsked().size();
    Attribute(label);
    const auto asked = PathsAsked();
    // Compares in any order, since the test doesn't fix whether the look-up or the install report
    // is sent first.
    EXPECT_THAT(std::vector(asked.begin() + before, asked.end()), UnorderedElementsAreArray(paths));
  }
}

TEST_F(DeepLinkTest, AFailedOrUnusableResolutionIsSilent) {
  Open();
  std::vector<Link> raised;
  std::vector<Invite> subscribed;
  const auto watch = Links().OnDeepLink().Subscribe(Into(raised));
  const auto subscription = Links().Subscribe<Invite>("", Into(subscribed));
  // Empties the console first, so that the checks at the end see only what the loop logged.
  std::ignore = console.TakeWarnings();
  std::ignore = console.TakeErrors();
  const auto noAction = LinkRecord("abc", "", FirstInvite);
  // The answers range from a refused request and a lost connection through unreadable text to a
  // record that lacks only its action.
  for (const auto& answer : {Http(404, "{}"), Offline(), Http(200, "<html>"), Http(200, ""), Http(200, "null"),
                             Http(200, "{}"), Http(200, Base::JsonText({{"deep_link", noAction}}))}) {
    SCOPED_TRACE(answer);
    backEnd.On(LookUpRoute("abc"), answer);
    Follow("https://our.domain/abc");
  }
  EXPECT_THAT(raised, IsEmpty());
  EXPECT_THAT(subscribed, IsEmpty());
  EXPECT_EQ(Links().GetSessionParameter<Invite>(""), std::nullopt);
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

TEST_F(DeepLinkTest, TheLinkThatIsResolvedLastIsTheSessionParameter) {
  Open();
  // Both look-ups stay open so that they can be answered in reverse: new first, then old. The
  // session parameter follows the order of the answers, not that of the links, and ends up as the
  // first invite.
  backEnd.On(LookUpRoute("old"), NoAnswerYet());
  backEnd.On(LookUpRoute("new"), NoAnswerYet());
  Follow("https://our.domain/old");
  Follow("https://our.domain/new");
  backEnd.Answer(LookUpRoute("new"), LinkAnswer("new", "invite", SecondInvite));
  backEnd.Answer(LookUpRoute("old"), LinkAnswer("old", "invite", FirstInvite));
  Settle();
  EXPECT_EQ(Links().GetSessionParameter<Invite>("invite"), (Invite{"first", 3}));
  EXPECT_EQ(Links().GetSessionParameter<Invite>("gift"), std::nullopt);
  std::ignore = console.TakeLines();

  // The payload is an object, so reading it as an int gives no value and logs a line instead of
  // throwing.
  EXPECT_EQ(Links().GetSessionParameter<int>("invite"), std::nullopt);
  Settle();
  EXPECT_THAT(console.TakeLines(), Contains(StartsWith("[DeepLink] Failed to deserialize session parameter: ")));
}

TEST_F(DeepLinkTest, ASubscriptionHearsLaterLinksOfItsActionUntilItIsDropped) {
  Open();
  backEnd.On(LookUpRoute("abc"), LinkAnswer("abc", "invite", FirstInvite));
  // This link is resolved before anyone subscribes; the empty list checked below shows that it
  // isn't replayed.
  Follow("https://our.domain/abc");

  std::vector<Invite> first;
  std::vector<Invite> second;
  std::vector<int> numbers;
  std::vector<Invite> other;
  auto firstSubscription = Links().Subscribe<Invite>("invite", Into(first));
  // The throwing subscriber and the one of the wrong type stand between the two good ones, so the
  // second good one hears the link only if neither failure stops the delivery.
  const auto throwing = Links().Subscribe<Invite>("invite", [](const Invite&) { throw std::runtime_error("busy"); });
  const auto wrongType = Links().Subscribe<int>("invite", Into(numbers));
  const auto secondSubscription = Links().Subscribe<Invite>("invite", Into(second));
  // Action IDs are case-sensitive: a subscription to "Invite" hears nothing of "invite".
  const auto otherAction = Links().Subscribe<Invite>("Invite", Into(other));
  EXPECT_THAT(first, IsEmpty());

  backEnd.On(LookUpRoute("def"), LinkAnswer("def", "invite", SecondInvite));
  std::ignore = console.TakeLines();
  Follow("https://our.domain/def");
  EXPECT_THAT(first, ElementsAre(Invite{"second", 4}));
  EXPECT_THAT(second, ElementsAre(Invite{"second", 4}));
  EXPECT_THAT(numbers, IsEmpty());
  EXPECT_THAT(other, IsEmpty());
  // Two lines are due: one for the handler that throws, one for the payload that can't be read as
  // an int.
  EXPECT_THAT(console.TakeLines(),
              Contains(StartsWith("[DeepLink] Failed to deserialize session parameter: ")).Times(2));

  // After the reset the first list stays at one entry while the second grows to two.
  firstSubscription.Reset();
  Follow("https://our.domain/def");
  EXPECT_THAT(first, SizeIs(1));
  EXPECT_THAT(second, SizeIs(2));
}

TEST_F(DeepLinkTest, AGeneratedLinkCarriesThePayloadOnTheDefaultDomainUnlessGivenOne) {
  Open();
  backEnd.On(CreateRoute, LinkAnswer("abc", "invite", FirstInvite));
  const Invite invite{"first", 3};
  const auto generated = Await(Links().GenerateLink("invite", invite));
  EXPECT_EQ(generated.Value(), ExpectedLink("abc", "invite", FirstInvite));
  EXPECT_TRUE(Await(Links().GenerateLink("other.domain", "invite", invite)).IsSuccessful());
  // A negative lifetime is sent as 0, like a call that gives none; the third entry of the list
  // below shows it.
  EXPECT_TRUE(Await(Links().GenerateLink("other.domain", "invite", -5, invite)).IsSuccessful());
  // Goes through the callback forms in the order of the three calls above, but with a lifetime of
  // 3600, which must arrive unchanged.
  const auto callbacks = [&](const auto& success, const auto& failure) {
    Links().GenerateLink("invite", invite, success, failure);
    Links().GenerateLink("other.domain", "invite", invite, success, failure);
    Links().GenerateLink("other.domain", "invite", 3600, invite, success, failure);
  };
  EXPECT_THAT(Outcomes(callbacks), AllOf(SizeIs(3), Each("success https://our.domain/abc")));

  // The payload travels as a string inside the JSON, so its own quotes are escaped.
  const std::string body = R"({"domain":"our.domain","platform_project_id":"p1","platform_environment":"development",)"
                           R"("player_account_id":")" +
                           AccountId +
                           R"(","action_id":"invite","payload":"{\"Token\":\"first\",\"Level\":3}",)"
                           R"("seconds_to_expire":0})";
  std::vector<std::string> sent;
  for (const auto& request : backEnd.RequestsTo(CreateRoute)) {
    const auto json = Base::ParseJson(request.Body);
    sent.push_back(json["domain"].get<std::string>() + " " + std::to_string(json["seconds_to_expire"].get<int>()));
  }
  EXPECT_EQ(backEnd.RequestsTo(CreateRoute).front().Body, body);
  // The order is that of the calls: three awaited ones, then three with callbacks.
  EXPECT_THAT(sent, ElementsAre("our.domain 0", "other.domain 0", "other.domain 0", "our.domain 0", "other.domain 0",
                                "other.domain 3600"));
}

TEST_F(DeepLinkTest, TheCallbacksAreGivenTheExpirationAsAReadingInUtcWithoutAZone) {
  Open();
  std::vector<ShortLink> links;
  // Covers an ordinary time and the zero of Unix time, which must come out as the start of 1970
  // and not as a missing date.
  for (const int expiration : {1700000000, 0}) {
    auto record = LinkRecord("abc", "invite", FirstInvite);
    record["expiration_timestamp"] = expiration;
    backEnd.On(CreateRoute, Http(200, Base::JsonText({{"deep_link", record}})));
    Links().GenerateLink("invite", 1, Into(links), {});
    Settle();
  }
  ASSERT_THAT(links, SizeIs(2));
  EXPECT_EQ(links[0].ExpirationDate.ToString(), "2023-11-14T22:13:20");
  EXPECT_EQ(links[1].ExpirationDate.ToString(), "1970-01-01T00:00:00");
  // The reading is in UTC, but the value doesn't say so. Code that converts it to local time has
  // to supply the zone itself.
  EXPECT_EQ(links[0].ExpirationDate.GetZone(), Base::DateTime::Zone::Unspecified);
  EXPECT_EQ(links[0].URL, "https://our.domain/abc");
}

TEST_F(DeepLinkTest, EveryFailedGenerationCallsTheFailureOnce) {
  Open();
  const auto generate = [this](const std::string& domain, const std::string& actionId, auto payload) {
    // Captures by copy because the returned function is called after generate has returned, when
    // references to its parameters would no longer hold.
    return [=, this](const auto& success, const auto& failure) {
      Links().GenerateLink(domain, actionId, payload, success, failure);
    };
  };
  EXPECT_THAT(Outcomes(generate("", "invite", 1)), ElementsAre("failure Domain can't be null"));
  EXPECT_THAT(Outcomes(generate("our.domain", "", 1)), ElementsAre("failure ActionId can't be null"));
  // An optional without a value counts as a payload that can't be serialized, while the exception
  // thrown by Unwritable passes its own message on.
  EXPECT_THAT(Outcomes(generate("our.domain", "invite", std::optional<Invite>())),
              ElementsAre("failure Failed to serialize the payload"));
  EXPECT_THAT(Outcomes(generate("our.domain", "invite", Unwritable())), ElementsAre("failure no JSON for this"));
  // The four failures above are found before anything is sent.
  EXPECT_THAT(backEnd.RequestsTo(CreateRoute), IsEmpty());

  // A redirect counts as a protocol error. A success status is not enough: without a short link
  // that holds more than blanks, the creation fails as unreadable.
  const std::vector<std::pair<Engine::WebResponse, std::string>> answers{
      {Http(500, "{}"), "failure ProtocolError"},
      {Offline(), "failure ConnectionError"},
      {Http(200, "<html>"), "failure The answer could not be read."},
      {Http(201, ""), "failure The answer could not be read."},
      {Http(302, "{}"), "failure ProtocolError"},
      // A creation is there for its link.
      {Http(200, "{}"), "failure The answer could not be read."},
      {Http(200, R"({"deep_link":{"short_id":"abc"}})"), "failure The answer could not be read."},
      {Http(200, R"({"deep_link":{"short_link":" "}})"), "failure The answer could not be read."},
      {Http(200, R"({"deep_link":{"short_link":null}})"), "failure The answer could not be read."},
  };
  for (const auto& [answer, outcome] : answers) {
    SCOPED_TRACE(answer);
    backEnd.On(CreateRoute, answer);
    EXPECT_THAT(Outcomes(generate("our.domain", "invite", 1)), ElementsAre(outcome));
    // The awaited form must fail with the same message. "failure " is 8 characters long, so
    // substr(8) leaves just the message.
    EXPECT_EQ(Base::MessageOf(Await(Links().GenerateLink("invite", 1)).Exception()), outcome.substr(8));
  }
}

TEST_F(DeepLinkTest, AfterDisposalNoLinkIsFollowedAndLateAnswersReachOnlyWhatLives) {
  Open();
  std::vector<Link> raised;
  const auto watch = Links().OnDeepLink().Subscribe(Into(raised));
  // Two look-ups stay open: abc is answered after Dispose while the platform object still exists,
  // def after it is gone.
  for (const char* shortId : {"abc", "def"}) {
    backEnd.On(LookUpRoute(shortId), NoAnswerYet());
    Follow(std::string("https://our.domain/") + shortId);
  }
  backEnd.On(CreateRoute, NoAnswerYet());
  const auto generation = Links().GenerateLink("invite", 1);
  platform->Dispose();
  // Counted after Dispose, so that requests made by the disposal itself would not disturb the
  // comparison.
  const std::size_t asked = backEnd.Requests().size();
  Follow("https://our.domain/ghi");
  Attribute("DPSID-ghi");
  EXPECT_EQ(backEnd.Requests().size(), asked);

  backEnd.Answer(LookUpRoute("abc"), LinkAnswer("abc", "invite", FirstInvite));
  Settle();
  // An answer to an earlier request still raises its link after Dispose, as long as the platform
  // object exists.
  EXPECT_THAT(raised, SizeIs(1));

  platform.reset();
  backEnd.Answer(CreateRoute, LinkAnswer("new", "invite", "1"));
  backEnd.Answer(LookUpRoute("def"), LinkAnswer("def", "invite", SecondInvite));
  Settle();
  // The pending generation doesn't depend on the platform object and still completes, whereas the
  // look-up answered after the reset raises nothing.
  EXPECT_EQ(Await(generation).Value().ShortId, "new");
  EXPECT_THAT(raised, SizeIs(1));
}

TEST_F(DeepLinkTest, TheServiceIsBuiltOnlyWithADomainFromAnAssetThatEachRunReadsOnce) {
  const auto analytics = std::make_shared<RecordingAnalytics>();
  const auto build = [&] {
    Start(NewBuilder().WithAnalytics("app", {.CustomAnalytics = analytics}).WithAdjust("token").WithDeepLink());
  };
  // An empty list, blank or null entries, a wrong shape and text that isn't JSON all count as
  // having no domain. The platform starts all the same: only the deep link service is absent, and
  // Adjust is there.
  for (const char* asset : {R"({"domains": []})", R"({"domains": ["", null, " "]})", R"({"domains": null})", "{}",
                            R"(["our.domain"])", "not JSON"}) {
    SCOPED_TRACE(asset);
    Restart();
    Configure(asset);
    build();
    EXPECT_EQ(platform->DeepLink(), nullptr);
    EXPECT_THAT(console.TakeErrors(),
                Contains("[DeepLink] Deeplink Universal Domain is empty, please provide it in the DeepLinkConfig "
                         "asset."));
    EXPECT_NE(platform->Adjust(), nullptr);
  }
  // No asset is configured for this run, which ends the same way, with a single error.
  Restart();
  build();
  EXPECT_EQ(platform->DeepLink(), nullptr);
  EXPECT_THAT(console.TakeErrors(), SizeIs(1));

  Restart();
  // The first entry that isn't blank becomes the default domain, here second.domain.
  Configure(R"({"domains": ["", "second.domain", "our.domain"]})");
  analytics->Events.clear();
  build();
  // Changing the asset after the build has no effect on this run: the link below is still created
  // on second.domain.
  Configure(R"({"domains": ["later.domain"]})");
  backEnd.On(CreateRoute, LinkAnswer("abc", "invite", "1"));
  EXPECT_TRUE(Await(platform->DeepLink()->GenerateLink("invite", 1)).IsSuccessful());
  EXPECT_EQ(Base::ParseJson(backEnd.RequestsTo(CreateRoute).back().Body)["domain"], "second.domain");
  const auto initialized =
      std::ranges::find(analytics->Events, "PlatformSDKInitialized", &std::pair<std::string, EventParameters>::first);
  ASSERT_NE(initialized, analytics->Events.end());
  EXPECT_THAT(initialized->second.Find("enabled_services"), Pointee(Optional(EndsWith("Adjust;DeepLink"))));

  // The space in the host makes this launch URL unusable. The service has to be built regardless
  // and ask for nothing.
  launchUrl = "https://our domain/abc";
  Restart();
  Configure();
  const std::size_t asked = PathsAsked().size();
  build();
  EXPECT_NE(platform->DeepLink(), nullptr);
  EXPECT_EQ(PathsAsked().size(), asked);

  // A build that never asks for deep links gets no service and logs no error about it.
  Restart();
  Start(NewBuilder().WithAnalytics("app"));
  EXPECT_EQ(platform->DeepLink(), nullptr);
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Testing
