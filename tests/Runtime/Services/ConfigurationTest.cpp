/*
 * Runs the configuration service against a scripted back end: a test sets the answer for the one
 * route, starts the platform with Open, fetches, and compares the outcome text, the cached values
 * and the query that was sent. The fixture's constructor sets a first answer, so the fetch made at
 * the start finds one. A later On changes what the following fetches receive, while scopes already
 * fetched stay readable through Get. Describe turns results into text, so a success and a whole
 * chain of causes are checked alike as strings.
 */
#include "API/Configuration/ConfigurationErrors.h"
#include "API/Configuration/IConfiguration.h"
#include "engine/web/Url.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Configuration;
using namespace testing;

constexpr auto Route = "GET configuration.corvana.invalid/v1/configurations";

struct Speeds {
  int Speed = 0;
  std::string Name;

  static constexpr auto Fields = std::tuple{Base::Key{"speed", &Speeds::Speed}, Base::Key{"name", &Speeds::Name}};
};

struct Colours {
  std::vector<std::string> Palette;

  static constexpr auto Fields = std::tuple{Base::Key{"palette", &Colours::Palette}};
};

// Takes the inside of the JSON object without its braces: "a":{} becomes
// {"configurations":{"a":{}}}.
Engine::WebResponse Scopes(const std::string& members) { return Http(200, R"({"configurations":{)" + members + "}}"); }

class ConfigurationTest : public SdkTest {
 protected:
  using Query = std::map<std::string, std::string>;

  ConfigurationTest() {
    // Scope b holds a text where Speeds has an int, so it can be fetched but not read as Speeds.
    backEnd.On(Route, Scopes(R"("client-config":{"speed":2,"name":"fast","palette":["red"]},"b":{"speed":"x"})"));
  }

  // The callback writes into the fixture, and each call adds one entry, so a test sees a start
  // that reports twice as well as one that never does.
  void Open(std::optional<std::string> defaultScope = std::nullopt, bool disableFetchOnInit = false) {
    Start(NewBuilder().WithPlayer(AccountId).WithConfiguration(
        ConfigurationOptions([this](const Result<>& result) { initialized.push_back(Describe(result)); },
                             std::move(defaultScope), disableFetchOnInit)));
  }

  IConfiguration& Manager() { return *platform->Configuration(); }

  /// The query of the last request, by name.
  Query LastQuery() {
    // Needs at least one request with a URL that parses. Values keep their percent-encoding, and
    // the last of several equal names wins.
    Query query;
    const auto url = Engine::Url::Parse(backEnd.Requests().back().Url);
    for (const auto& pair : Base::Split(url->Query, '&')) {
      const auto equals = pair.find('=');
      query[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
    }
    return query;
  }

  /// "ok", or the text of the exception.
  template <class T>
  static std::string Describe(const T& result) {
    if (result.IsSuccessful()) return "ok";
    try {
      // Rethrowing is how the stored exception's real type is found. The handler for the API's own
      // type comes first, so its code and details are in the text, not just what().
      std::rethrow_exception(result.Exception());
    } catch (const ConfigurationApiException& failure) {
      return failure.ToString();
    } catch (const std::exception& failure) {
      return failure.what();
    }
  }

  std::string FetchMany(std::optional<std::vector<std::string>> scopes = std::nullopt,
                        std::optional<AppFilters> filters = std::nullopt) {
    // Outcomes are collected in a list so that a callback that is never called, or called twice,
    // shows as "0 answers" or "2 answers". The callback refers to this local list, so Settle has
    // to run before the return.
    std::vector<std::string> outcomes;
    Manager().FetchManyFromRemote([&](const Result<>& result) { outcomes.push_back(Describe(result)); },
                                  std::move(scopes), std::move(filters));
    Settle();
    return outcomes.size() == 1 ? outcomes[0] : fmt::format("{} answers", outcomes.size());
  }

  std::vector<std::string> initialized;
};

TEST_F(ConfigurationTest, StartsWithTheDefaultScopeAndTheDevicesFacts) {
  Open();
  EXPECT_THAT(initialized, ElementsAre("ok"));
  const Query expected{
      {"configurationScopes", "client-config"}, {"project", "p1"},       {"environment", "development"},
      {"tenantId", "p1:development"},           {"playerId", AccountId}, {"sessionCount", "1"},
      {"platformType", "PLATFORM_TYPE_DEVICE"}, {"platform", "android"}};
  // Compares as a superset because the query may carry further parameters that this test leaves
  // open.
  EXPECT_THAT(LastQuery(), IsSupersetOf(expected));

  const auto speeds = Manager().Get<Speeds>();
  ASSERT_NE(speeds, nullptr);
  EXPECT_EQ(speeds->Speed, 2);
  // Compares pointers: a repeated read gives the same object, and the read as Colours in between
  // must not displace it.
  EXPECT_EQ(Manager().Get<Speeds>(), speeds);
  // A second type reads the scope as fetched, not as the first type kept it.
  EXPECT_THAT(Manager().Get<Colours>()->Palette, ElementsAre("red"));
  EXPECT_EQ(Manager().Get<Speeds>(), speeds);
}

TEST_F(ConfigurationTest, AppFiltersReplaceOrFollowTheFactsAndScopesShareOneKey) {
  Open("mine", /*disableFetchOnInit=*/true);
  // With the fetch turned off the start still reports success, without any request.
  EXPECT_THAT(initialized, ElementsAre("ok"));
  EXPECT_THAT(backEnd.RequestsTo(Route), IsEmpty());

  backEnd.On(Route, Scopes(R"("a":{},"b":{})"));
  // The filter REGION arrives as region, cohort is added as it is, and a filter without a value
  // leaves no parameter of its name.
  EXPECT_EQ(FetchMany(std::vector<std::string>{"a", "b"},
                      AppFilters{{"REGION", "ZZ"}, {"cohort", "7"}, {"fiu", std::nullopt}}),
            "ok");
  const auto query = LastQuery();
  // The scopes are joined by a comma and a space into one parameter, and the space is then
  // encoded: "a, b" is sent as a,%20b.
  EXPECT_EQ(query.at("configurationScopes"), "a,%20b");
  EXPECT_EQ(query.at("region"), "ZZ");
  EXPECT_EQ(query.at("cohort"), "7");
  EXPECT_FALSE(query.contains("fiu"));

  backEnd.On(Route, Scopes(R"("mine":{"speed":4})"));
  // Without scopes the fetch falls back to the default scope given to Open, and so does the Get
  // below.
  EXPECT_EQ(FetchMany(), "ok");
  EXPECT_EQ(LastQuery().at("configurationScopes"), "mine");
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);
  EXPECT_EQ(Manager().Get<Speeds>()->Speed, 4);
}

TEST_F(ConfigurationTest, AScopeThatDoesNotFitGivesTheDefault) {
  Open();
  EXPECT_EQ(Manager().Get<Speeds>(nullptr, "never fetched"), nullptr);
  // Fetching succeeds because no type is involved yet; the mismatch shows when the scope is read.
  EXPECT_EQ(FetchMany(std::vector<std::string>{"b"}), "ok");

  const auto fallback = std::make_shared<Speeds>(Speeds{.Speed = 9});
  EXPECT_EQ(Manager().Get<Speeds>(fallback, "b"), fallback);
  // The form without a static type hands back the same default pointer, paired with false.
  EXPECT_EQ(Manager().GetByType(ConfigurationType::Of<Speeds>(), fallback, "b"),
            std::pair(std::shared_ptr<void>(fallback), false));
  EXPECT_THAT(
      console.TakeErrors(),
      Contains(HasSubstr("Failed to deserialize cached configuration of scope 'b'. Returning default config.")));

  std::vector<std::string> outcomes;
  // This form also reads the scope as Speeds, so the mismatch fails the fetch itself. The code
  // stays Ok because the service did answer properly, and the parser's error follows as the cause.
  Manager().FetchFromRemote<Speeds>([&](const auto& result) { outcomes.push_back(Describe(result)); }, "b");
  Settle();
  EXPECT_THAT(outcomes, ElementsAre(StartsWith("ConfigurationApiException: Failed to deserialize JSON object of scope "
                                               "'b'. Code=Ok (0)\nCaused by ")));
  console.TakeErrors();

  backEnd.On(Route, Scopes(R"("b":{"speed":5})"));
  Manager().FetchFromRemote<Speeds>([&](const auto& result) { outcomes.push_back(Describe(result)); }, "b");
  Settle();
  EXPECT_EQ(outcomes.back(), "ok");
  // A new fetch replaces the cached scope, so what failed to read before now gives 5.
  EXPECT_EQ(Manager().Get<Speeds>(nullptr, "b")->Speed, 5);
}

TEST_F(ConfigurationTest, FailuresCarryTheServicesErrorOrSayWhyThereIsNone) {
  Open();
  // Each answer is paired with a part of the expected text. Codes are understood as a number (5)
  // or a name ("Unavailable"), missing fields of a known detail are printed empty, and a detail of
  // unknown type still gets a line.
  const std::vector<std::pair<Engine::WebResponse, std::string>> cases = {
      {Http(
           404,
           R"({"code":5,"message":"no such project","details":[)"
           R"({"@type":"type.googleapis.com/google.rpc.RequestInfo","requestId":"r1"},)"
           R"({"@type":"type.googleapis.com/google.rpc.BadRequest","fieldViolations":[{"field":"f","description":"d"}]},)"
           R"({"@type":"type.googleapis.com/google.rpc.ResourceInfo","resourceName":"n"},{"@type":"x"}]})"),
       "ConfigurationApiException: no such project. Code=NotFound (5)\nDetails:\n\n"
       "type.googleapis.com/google.rpc.RequestInfo:\nRequestID = r1\n\n"
       "type.googleapis.com/google.rpc.BadRequest:\nField violations:\nf = d\n\n"
       "type.googleapis.com/google.rpc.ResourceInfo:\nResourceType = \nResourceName = n\nOwner = \nDescription = \n\n"
       "x:\nNo info for type x"},
      {Http(500),
       "ConfigurationApiException: Failed to parse Configuration error response. Code=Unknown (2)\nCaused by "},
      {Offline(), "\nDescription = ConnectionError"},
      {Http(503, R"({"code":"Unavailable"})"), "ConfigurationApiException: . Code=Unavailable (14)"},
      {Http(200, "<html>"), "The text is not the JSON form of configuration.api.v1.GetConfigurationsResponse."},
      {Http(200), "ConfigurationApiException: No Configurations were found on getConfigurations response. Code=Ok (0)"},
      {Scopes(R"("a":{})"),
       "ConfigurationApiException: Scope not found on getConfigurations response: 'b'. Code=Ok (0)"},
  };
  // Only the last case delivers scope a, so the check after the loop rests on that fetch, which
  // failed as a whole over b.
  for (const auto& [answer, text] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(Route, answer);
    EXPECT_THAT(FetchMany(std::vector<std::string>{"a", "b"}), HasSubstr(text));
  }
  // The scope found before the missing one was kept.
  EXPECT_NE(Manager().Get<Speeds>(nullptr, "a"), nullptr);
}

TEST_F(ConfigurationTest, AnErrorStatusReachesTheAppWhateverItsBodyHolds) {
  Open();
  constexpr auto Unparsed = "ConfigurationApiException: Failed to parse Configuration error response. Code=Unknown (2)";
  const auto unreadWith = [&](int status) {
    // Leaves the parser's own message in the middle open and fixes only the start and the end,
    // where the HTTP status must appear.
    return AllOf(StartsWith(std::string(Unparsed) + "\nCaused by "),
                 EndsWith(fmt::format("\nDetails:\n\ntype.googleapis.com/google.rpc.ResourceInfo:\n"
                                      "ResourceType = configuration\nResourceName = configuration\n"
                                      "Owner = ConfigurationManager\nDescription = ProtocolError ({})",
                                      status)));
  };
  // Each status comes without a body, with an unreadable one and with a proper error. The plain
  // texts must match in full, so a readable error carries no cause or details.
  const std::vector<std::tuple<Engine::WebResponse, Matcher<std::string>>> cases = {
      {Http(401), unreadWith(401)},
      {Http(401, "<html>"), unreadWith(401)},
      {Http(401, R"({"code":16,"message":"token expired"})"),
       "ConfigurationApiException: token expired. Code=Unauthenticated (16)"},
      {Http(404), unreadWith(404)},
      {Http(404, "Not Found"), unreadWith(404)},
      {Http(404, R"({"code":"NotFound","message":"no such project"})"),
       "ConfigurationApiException: no such project. Code=NotFound (5)"},
      {Http(500), unreadWith(500)},
      {Http(500, R"({"code":)"), unreadWith(500)},
      {Http(500, R"({"code":13,"message":"database down"})"),
       "ConfigurationApiException: database down. Code=Internal (13)"},
  };
  for (const auto& [answer, outcome] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(Route, answer);
    EXPECT_THAT(FetchMany(), outcome);
  }
}

TEST_F(ConfigurationTest, AnAnswerLongerThanAMebibyteFailsUnread) {
  Open();
  // The limit is 1048576 bytes: one more fails, exactly that many pass. The longer answer goes
  // first, since after a success scope b would be cached and the check for null would fail.
  const std::pair<std::size_t, std::string> cases[] = {
      {(std::size_t{1} << 20) + 1, "Description = DataProcessingError"},
      {std::size_t{1} << 20, "ok"},
  };
  for (const auto& [size, outcome] : cases) {
    SCOPED_TRACE(size);
    Engine::WebResponse answer = Scopes(R"("b":{"speed":5})");
    // Pads with spaces before the last brace, which JSON ignores, so the body is exactly size
    // bytes long and still parses. The size must not be below the body's own length, or the
    // unsigned subtraction wraps.
    answer.Body.insert(answer.Body.size() - 1, size - answer.Body.size(), ' ');
    backEnd.On(Route, answer);
    EXPECT_THAT(FetchMany(std::vector<std::string>{"b"}), HasSubstr(outcome));
    EXPECT_EQ(Manager().Get<Speeds>(nullptr, "b") != nullptr, outcome == "ok");
  }
}

}  // namespace
}  // namespace Testing
