/*
 * These tests drive the leaderboards through typed and untyped handles against a scripted back end
 * and a real cache file. A successful fetch stores its page under a hash of the query, and the
 * TryGetCached calls look that page up without a request. Restart followed by Open makes the next
 * start read the file again, which is how ageing, damage and collisions are tested. Some tests
 * edit the file between the two starts, so its key and entry format are part of what they fix.
 * Requests wait for the player's authentication, and the tests control when that is answered.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "API/Leaderboards/ILeaderboardsService.h"
#include "Runtime/Services/Leaderboards/TollaroCache.h"
#include "engine/web/Url.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

/// An app's metadata.
struct Card {
  int Level = 0;
  std::string Title;

  // The type's name is part of a typed handle's cache keys, as in "TopNMembers_weekly_Card_10".
  // Renaming it would make pages that are already stored unfindable.
  static constexpr std::string_view TypeName = "Card";
  // These pairs tie the JSON names to the members. Metadata whose "level" is a text does not
  // decode as a Card, which several tests rely on.
  static constexpr auto Fields = std::tuple{Base::Key{"level", &Card::Level}, Base::Key{"title", &Card::Title}};

  bool operator==(const Card&) const = default;
};

}  // namespace
}  // namespace Testing

namespace Corvana::Platform::Leaderboards {

// It stands in the entity's own namespace because googletest finds PrintTo through
// argument-dependent lookup. A failed match then prints the entity's text.
template <class T>
void PrintTo(const Entity<T>& entity, std::ostream* out) {
  *out << entity.ToString();
}

}  // namespace Corvana::Platform::Leaderboards

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Leaderboards;
using namespace testing;

using Untyped = std::shared_ptr<ILeaderboard<>>;
using Cards = std::shared_ptr<ILeaderboard<Card>>;
using CardEntity = Entity<Card>;

constexpr auto Origin = "https://leaderboards.corvana.invalid";

// The routes leave out the query string, so one scripted answer serves a board for any page size.
// The tests check the size in the recorded address instead.
std::string TopRoute(const std::string& board) { return "GET leaderboards.corvana.invalid/l/" + board + "/top/1"; }
std::string MembersRoute(const std::string& board) {
  return "GET leaderboards.corvana.invalid/l/" + board + "/members";
}
std::string AroundRoute(const std::string& board, const std::string& id) {
  return MembersRoute(board) + "/" + id + "/around";
}

const std::string Gold = R"({"publicID":"a","score":30,"rank":1,"metadata":{"level":3,"title":"gold"}})";
const std::string Silver = R"({"publicID":"b","score":20,"rank":2,"metadata":{"level":2,"title":"silver"}})";
/// Metadata that is no Card.
const std::string Odd = R"({"publicID":"c","score":10,"rank":3,"metadata":{"level":"high"}})";

// The members are joined as raw JSON text, so a test can slip in one that does not fit the
// expected type.
Engine::WebResponse Members(const std::vector<std::string>& members) {
  return Http(200, R"({"success":true,"members":[)" + fmt::to_string(fmt::join(members, ",")) + "]}");
}

// An untyped entity carries id, score and rank without the metadata, so the same answer is
// compared with GoldEntity or GoldCard depending on the handle.
const Entity<> GoldEntity{"a", 30, 1};
const Entity<> SilverEntity{"b", 20, 2};
const CardEntity GoldCard{"a", 30, 1, {3, "gold"}};
const CardEntity SilverCard{"b", 20, 2, {2, "silver"}};

/// The status and message of a failed fetch, and whether it holds why a body did not decode.
template <class T>
std::tuple<int, std::string, bool> FailureOf(const Result<T>& result) {
  // The result must be a failed one, since rethrow_exception needs an exception to throw. An
  // exception of another type is not caught here and fails the test that asked.
  try {
    std::rethrow_exception(result.Exception());
  } catch (const LeaderboardException& failure) {
    return {failure.StatusCode(), failure.what(), failure.InnerException() != nullptr};
  }
}

class LeaderboardsTest : public SdkTest {
 protected:
  void Open(Builder& builder) { Start(builder.WithLeaderboards()); }
  void Open(Builder&& builder = NewBuilder()) { Open(builder); }

  // Fetching a handle sends nothing to the leaderboards' back end, so tests that count requests
  // may call this freely.
  [[nodiscard]] Untyped Board(const std::string& id) { return Await(platform->Leaderboards()->Fetch(id)); }
  [[nodiscard]] Cards CardBoard(const std::string& id) { return Await(platform->Leaderboards()->Fetch<Card>(id)); }

  /// What the back end was asked, as URLs.
  [[nodiscard]] std::vector<std::string> Asked() const {
    // The back end also receives account and metrics requests, which would disturb the counts.
    std::vector<std::string> urls;
    for (const auto& request : backEnd.Requests()) {
      if (request.Url.starts_with(Origin)) urls.push_back(request.Url);
    }
    return urls;
  }

  [[nodiscard]] Base::Json CacheFile() const {
    // A missing file reads as JSON null, which differs from the empty object of a cache that was
    // written without entries. The IsEmpty matcher accepts both.
    return Base::ParseJson(Base::ReadFile(StorageFile("platform_leaderboard_cache.json")).value_or("null"));
  }
  // The tests restart the SDK after this, so that the next start reads the changed content.
  void WriteCacheFile(const Base::Json& content) const {
    Base::ReplaceFile(StorageFile("platform_leaderboard_cache.json"), Base::JsonText(content));
  }

  /// What the exported counters of the cache have counted.
  [[nodiscard]] std::map<std::string, double> CacheCounters() const {
    std::map<std::string, double> counted;
    for (const auto& request : backEnd.RequestsTo("POST /v1/metrics")) {
      const Base::Json document = Base::ParseJson(request.Body);
      for (const auto& resource : document["resourceMetrics"]) {
        for (const auto& scope : resource["scopeMetrics"]) {
          for (const auto& metric : scope["metrics"]) {
            const std::string name = metric["name"];
            if (!name.starts_with("corvana.platform.sdk.leaderboards.")) continue;
            // The points of one counter are added up over all exports received so far. A counter
            // that was never exported has no entry in the map, not a zero.
            for (const auto& point : metric["sum"]["dataPoints"]) counted[name] += point["asDouble"].get<double>();
          }
        }
      }
    }
    return counted;
  }
};

TEST_F(LeaderboardsTest, APageIsServedFromTheCacheAfterARestartWithoutARequest) {
  Open();
  backEnd.On(TopRoute("weekly"), Members({Gold, Silver}));
  backEnd.On(AroundRoute("weekly", "b"), Members({Silver}));
  backEnd.On(MembersRoute("weekly"), Members({Silver, Gold}));
  EXPECT_THAT(Await(Board("weekly")->FetchTopEntities(10)).Value(), ElementsAre(GoldEntity, SilverEntity));
  // The same query through the typed handle is a page of its own, so this board now has two top
  // lists in the cache.
  EXPECT_THAT(Await(CardBoard("weekly")->FetchTopEntities(10)).Value(), ElementsAre(GoldCard, SilverCard));
  EXPECT_TRUE(Await(CardBoard("weekly")->FetchEntitiesAroundEntity("b", 5)).IsSuccessful());
  EXPECT_TRUE(Await(Board("weekly")->FetchEntities({"b", "a"})).IsSuccessful());

  Restart();
  Open();
  // The count is taken after the restart and compared once the lookups are done, which proves that
  // they were all answered without the network.
  const std::size_t asked = Asked().size();
  std::optional<std::vector<Entity<>>> untyped;
  std::optional<std::vector<CardEntity>> typed;
  EXPECT_TRUE(Board("weekly")->TryGetCachedTopEntities(untyped, 10));
  EXPECT_THAT(untyped, Optional(ElementsAre(GoldEntity, SilverEntity)));
  EXPECT_TRUE(CardBoard("weekly")->TryGetCachedTopEntities(typed, 10));
  EXPECT_THAT(typed, Optional(ElementsAre(GoldCard, SilverCard)));
  EXPECT_TRUE(CardBoard("weekly")->TryGetCachedEntitiesAroundEntity("b", typed, 5));
  EXPECT_THAT(typed, Optional(ElementsAre(SilverCard)));
  // The members were fetched as b, a and are looked up as a, b: the order of the ids does not
  // matter to the key. The page itself keeps the back end's order, silver before gold.
  EXPECT_TRUE(Board("weekly")->TryGetCachedEntities({"a", "b"}, untyped));
  EXPECT_THAT(untyped, Optional(ElementsAre(SilverEntity, GoldEntity)));
  // A typed handle is an untyped one too, on its type's entries.
  const auto cards = CardBoard("weekly");
  const auto* plain = dynamic_cast<const ILeaderboard<>*>(cards.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->TryGetCachedEntitiesAroundEntity("b", untyped, 5));
  EXPECT_THAT(untyped, Optional(ElementsAre(SilverEntity)));
  // The page around "b" was fetched through the typed handle alone, so the untyped board misses
  // the very page that the typed one has just served.
  EXPECT_FALSE(Board("weekly")->TryGetCachedEntitiesAroundEntity("b", untyped, 5));
  EXPECT_EQ(Asked().size(), asked);

  // The keys hash "TopNMembers_weekly_Object_10", "TopNMembers_weekly_Card_10", "MembersAroundMember_weekly_Card_5_b"
  // and "MultipleMembersScoreAndRank_weekly_Object_a_b". The untyped entries keep the metadata as it came.
  const Base::Json file = CacheFile();
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  // Four fetches left four entries. The file's keys are the signed 32-bit hashes as decimal text,
  // so a key may be negative.
  EXPECT_THAT(keys, UnorderedElementsAre("1375015044", "158629669", "-812055118", "1318342941"));
  const Base::Json& entry = file["1375015044"];
  EXPECT_THAT(entry["WriteTime"].get<std::string>(), AllOf(StartsWith("2024-03-05T07:08:"), EndsWith("Z")));
  // Whole members are compared, metadata included, although an untyped entity does not show it.
  EXPECT_EQ(entry["Entities"], Base::ParseJson("[" + Gold + "," + Silver + "]"));
}

TEST_F(LeaderboardsTest, RequestsCarryThePlayersTokenAndTheirIdsEscaped) {
  Open();
  const auto weekly = Board("weekly");
  // Ids are escaped one by one: a space becomes %20 and a slash %2F, while the colon stays. The
  // commas between ids are separators and remain bare, so "a&c=d" cannot add a parameter of its
  // own. A repeated id is sent twice, in the order given.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { std::ignore = Board("p1:weekly board/x")->FetchTopEntities(10); },
       "/l/p1:weekly%20board%2Fx/top/1?pageSize=10"},
      {[&] { std::ignore = weekly->FetchEntities({"b", "a&c=d", "b"}); }, "/l/weekly/members?ids=b,a%26c%3Dd,b"},
      {[&] { std::ignore = weekly->FetchEntity("a"); }, "/l/weekly/members?ids=a"},
      {[&] { std::ignore = weekly->FetchEntitiesAroundEntity("x/y?z", 5); },
       "/l/weekly/members/x%2Fy%3Fz/around?pageSize=5"},
  };
  for (const auto& [fetch, url] : cases) {
    SCOPED_TRACE(url);
    fetch();
    Settle();
    EXPECT_EQ(backEnd.Requests().back().Url, Origin + url);
    EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);
  }

  const std::size_t asked = Asked().size();
  // Percent-escaping does not help with dot segments: "/l/weekly/members/../around" would resolve
  // to "/l/weekly/around". Such ids are therefore refused with status -1 before a request is made.
  for (const char* id : {"..", "."}) {
    EXPECT_EQ(FailureOf(Await(weekly->FetchEntitiesAroundEntity(id, 5))),
              std::tuple(-1, "unknown error\n\nInvalid URL", false));
  }
  EXPECT_EQ(Asked().size(), asked);
}

TEST_F(LeaderboardsTest, EveryFailureIsALeaderboardExceptionAndNothingIsCached) {
  Open();
  // This body decodes for the untyped handle but not for Card, so the same answer can lead to two
  // different failures.
  const std::string bodyWithOdd = R"({"reason":"R","members":[)" + Odd + "]}";
  const std::string notFound = "success on communication, but no entity was found";
  struct Case {
    Engine::WebResponse Answer;
    std::tuple<int, std::string, bool> Untyped;
    std::tuple<int, std::string, bool> Typed;
  };
  // For 401, 403 and 404 a body that did not decode is kept as the inner exception, while 400 and
  // 500 do not carry one. With 403 the reason "R" stands in the middle line of the message if the
  // body decoded; for Card it did not, so that line is empty. A 200 with an unreadable body or
  // without members is reported as 404.
  const std::vector<Case> cases{
      {Http(400, bodyWithOdd), {400, "bad request", false}, {400, "bad request", false}},
      {Http(401, bodyWithOdd), {401, "unauthorized access", false}, {401, "unauthorized access", true}},
      {Http(404, "<html>"), {404, notFound, true}, {404, notFound, true}},
      {Http(500), {500, "internal server error", false}, {500, "internal server error", false}},
      {Http(403, bodyWithOdd),
       {403, "unknown error\nR\nProtocolError", false},
       {403, "unknown error\n\nProtocolError", true}},
      {Offline(), {0, "unknown error\n\nConnectionError", false}, {0, "unknown error\n\nConnectionError", false}},
      {Http(200, "<html>"), {404, notFound, false}, {404, notFound, false}},
      {Http(200, R"({"success":true,"members":[]})"), {404, notFound, false}, {404, notFound, false}},
      {Http(200, R"({"success":true})"), {404, notFound, false}, {404, notFound, false}},
  };
  for (const auto& [answer, untyped, typed] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(TopRoute("weekly"), answer);
    EXPECT_EQ(FailureOf(Await(Board("weekly")->FetchTopEntities(10))), untyped);
    EXPECT_EQ(FailureOf(Await(CardBoard("weekly")->FetchTopEntities(10))), typed);
  }

  // One member that is no Card spoils the whole typed list; the good one is not handed out alone.
  backEnd.On(TopRoute("weekly"), Members({Gold, Odd}));
  EXPECT_EQ(FailureOf(Await(CardBoard("weekly")->FetchTopEntities(10))), std::tuple(404, notFound, false));
  std::optional<std::vector<CardEntity>> entities;
  EXPECT_FALSE(CardBoard("weekly")->TryGetCachedTopEntities(entities, 10));
  // This has to come before the last fetch, which succeeds and is free to store its page.
  EXPECT_THAT(CacheFile(), IsEmpty());
  EXPECT_THAT(Await(Board("weekly")->FetchTopEntities(10)).Value(), SizeIs(2));
}

TEST_F(LeaderboardsTest, APageSizeOutsideOneToAHundredIsRefusedWithoutARequest) {
  Open();
  const auto weekly = Board("weekly");
  // The values are the nearest ones outside the range and a negative one.
  for (const int pageSize : {0, -5, 101}) {
    SCOPED_TRACE(pageSize);
    for (const auto& result :
         {Await(weekly->FetchTopEntities(pageSize)), Await(weekly->FetchEntitiesAroundEntity("a", pageSize))}) {
      // A refused page size is a caller's mistake and comes as out_of_range, not as the
      // LeaderboardException that answers lead to.
      EXPECT_THAT([&] { std::rethrow_exception(result.Exception()); },
                  ThrowsMessage<std::out_of_range>("page size must be between 1 and 100"));
    }
  }
  EXPECT_THAT(Asked(), IsEmpty());

  // Both limits are allowed. Only the requests matter here, so the results are dropped.
  for (const int pageSize : {1, 100}) std::ignore = Await(weekly->FetchTopEntities(pageSize));
  EXPECT_THAT(Asked(), ElementsAre(EndsWith("/top/1?pageSize=1"), EndsWith("/top/1?pageSize=100")));
}

TEST_F(LeaderboardsTest, FetchesWaitUntilThePlayerIsAuthenticated) {
  // The answer is held back before Open, because the start itself sends this request.
  backEnd.On("POST /accounts", NoAnswerYet());
  Open();
  backEnd.On(TopRoute("weekly"), Members({Gold}));
  const auto top = Board("weekly")->FetchTopEntities(10);
  Settle();
  EXPECT_THAT(Asked(), IsEmpty());

  backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
  EXPECT_THAT(Await(top).Value(), ElementsAre(GoldEntity));
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);

  // A handle that outlives the SDK: what waits for an authentication that can no longer come is cancelled.
  Restart();
  // The player is known after a restart, so it is the authenticate route that has to be held back
  // this time.
  backEnd.On("POST /accounts:authenticate", NoAnswerYet());
  Open();
  const auto held = Board("weekly");
  const auto waiting = held->FetchTopEntities(10);
  // This destroys the SDK while the fetch is still waiting for a token. The handle and the pending
  // result stay with the test, and the wait must end with a cancellation instead of hanging.
  platform.reset();
  EXPECT_THROW(std::ignore = Await(waiting), Engine::OperationCanceled);
}

TEST_F(LeaderboardsTest, ALookupFindsOnlyWhatItsQueryStored) {
  Open();
  const auto weekly = Board("weekly");
  backEnd.On(MembersRoute("weekly"), Members({Silver, Gold}));
  // Three ids are asked for and two members come back. The page is kept under the ids that came, a
  // and b, so the lookup for those two hits and the one for the original three misses.
  EXPECT_TRUE(Await(weekly->FetchEntities({"a", "b", "x"})).IsSuccessful());
  std::optional<std::vector<Entity<>>> entities;
  EXPECT_TRUE(weekly->TryGetCachedEntities({"b", "a"}, entities));
  // A stored page is not searched for parts either: "a" alone misses although its entity lies in
  // the page for a and b. These misses also reset the output.
  for (const std::vector<std::string>& ids : {std::vector<std::string>{"a", "b", "x"}, {"a"}}) {
    EXPECT_FALSE(weekly->TryGetCachedEntities(ids, entities));
    EXPECT_EQ(entities, std::nullopt);
  }

  // A single member is kept under the id of the first entry that came, which is all that is kept.
  backEnd.On(MembersRoute("weekly"), Members({Silver, Gold}));
  // The id is asked as "B" and the answer starts with "b". The caller gets that first entry, and
  // later lookups must use "b".
  EXPECT_EQ(Await(weekly->FetchEntity("B")).Value(), SilverEntity);
  Entity<> entity;
  EXPECT_TRUE(weekly->TryGetCachedEntity("b", entity));
  EXPECT_EQ(entity, SilverEntity);
  EXPECT_FALSE(weekly->TryGetCachedEntity("B", entity));
  // A missed single lookup overwrites the entity that the hit before it had filled in.
  EXPECT_EQ(entity, Entity<>());

  backEnd.On(AroundRoute("weekly", "a"), Members({Gold}));
  EXPECT_TRUE(Await(weekly->FetchEntitiesAroundEntity("a", 5)).IsSuccessful());
  EXPECT_TRUE(weekly->TryGetCachedEntitiesAroundEntity("a", entities, 5));
  // The page size belongs to the query, so a page of 5 does not answer a lookup for 6.
  EXPECT_FALSE(weekly->TryGetCachedEntitiesAroundEntity("a", entities, 6));
  EXPECT_EQ(entities, std::nullopt);
  EXPECT_FALSE(weekly->TryGetCachedEntitiesAroundEntity("b", entities, 5));
  backEnd.On(TopRoute("weekly"), Members({Gold}));
  EXPECT_TRUE(Await(weekly->FetchTopEntities(10)).IsSuccessful());
  EXPECT_FALSE(weekly->TryGetCachedTopEntities(entities, 20));
  // The untyped top list reports a miss as an empty list, whereas the untyped lookups by id and
  // around an entity leave nullopt. Callers should go by the returned flag.
  EXPECT_THAT(entities, Optional(IsEmpty()));
  EXPECT_FALSE(Board("monthly")->TryGetCachedTopEntities(entities, 10));

  // The typed handle keys its entries on its type's name, and misses with empty lists.
  const auto cards = CardBoard("weekly");
  std::optional<std::vector<CardEntity>> typed;
  EXPECT_FALSE(cards->TryGetCachedTopEntities(typed, 10));
  EXPECT_FALSE(cards->TryGetCachedEntities({"a", "b"}, typed));
  EXPECT_THAT(typed, Optional(IsEmpty()));
  EXPECT_FALSE(cards->TryGetCachedEntitiesAroundEntity("a", typed, 5));
  EXPECT_THAT(typed, Optional(IsEmpty()));

  // Ids joined with "_" are no other ids.
  EXPECT_FALSE(weekly->TryGetCachedEntities({"a_b"}, entities));
}

TEST_F(LeaderboardsTest, BoardsWhoseKeysHashAlikeShareAPlaceInTheFileButNotTheirPages) {
  Open();
  // The test means something only if these two board names really collide, so a changed hash has
  // to stop it here.
  ASSERT_EQ(ITollaroCache::GetKey("TopNMembers", "b88849", "Object", {"10"}, {}),
            ITollaroCache::GetKey("TopNMembers", "b121588", "Object", {"10"}, {}));
  const std::tuple<std::string, std::string, Entity<>> boards[] = {{"b88849", Silver, SilverEntity},
                                                                   {"b121588", Gold, GoldEntity}};
  // The second board's page takes the place of the first one's. In the first round only "b88849"
  // is stored and "b121588" must miss despite the equal key; in the second round it is the other
  // way round.
  for (const auto& [board, member, entity] : boards) {
    SCOPED_TRACE(board);
    backEnd.On(TopRoute(board), Members({member}));
    EXPECT_TRUE(Await(Board(board)->FetchTopEntities(10)).IsSuccessful());
    for (const std::string other : {"b88849", "b121588"}) {
      std::optional<std::vector<Entity<>>> entities;
      const bool isOwn = other == board;
      EXPECT_EQ(Board(other)->TryGetCachedTopEntities(entities, 10), isOwn) << other;
      EXPECT_EQ(entities, isOwn ? std::vector{entity} : std::vector<Entity<>>());
    }
    // Two boards have been fetched by the end, yet the file holds a single entry.
    EXPECT_THAT(CacheFile(), SizeIs(1));
  }
}

TEST_F(LeaderboardsTest, AMemberAndAPageSizeThatHashAlikeAsTheOthersAreServedOnlyTheirOwnPage) {
  // The key is the same for both orders of the parameters, so member "5" with page size 10 and
  // member "10" with page size 5 compete for one place.
  ASSERT_EQ(ITollaroCache::GetKey("MembersAroundMember", "weekly", "Object", {"5", "10"}, {}),
            ITollaroCache::GetKey("MembersAroundMember", "weekly", "Object", {"10", "5"}, {}));
  Open();
  backEnd.On(AroundRoute("weekly", "5"), Members({Gold}));
  backEnd.On(AroundRoute("weekly", "10"), Members({Silver}));
  EXPECT_TRUE(Await(Board("weekly")->FetchEntitiesAroundEntity("5", 10)).IsSuccessful());
  // This fetch replaces the page stored just before it, so from here on the page around "5" must
  // miss.
  EXPECT_TRUE(Await(Board("weekly")->FetchEntitiesAroundEntity("10", 5)).IsSuccessful());

  // The first round asks the running cache and the second one the cache read from the file. What
  // tells the two queries apart must therefore be stored along with the page.
  for (const bool isRestarted : {false, true}) {
    SCOPED_TRACE(isRestarted);
    if (isRestarted) {
      Restart();
      Open();
    }
    const auto weekly = Board("weekly");
    std::optional<std::vector<Entity<>>> entities;
    EXPECT_FALSE(weekly->TryGetCachedEntitiesAroundEntity("5", entities, 10));
    EXPECT_EQ(entities, std::nullopt);
    EXPECT_TRUE(weekly->TryGetCachedEntitiesAroundEntity("10", entities, 5));
    EXPECT_THAT(entities, Optional(ElementsAre(SilverEntity)));
  }
}

TEST_F(LeaderboardsTest, TheStartDropsEntriesOlderThanTwelveHoursAndCountsWhatItKeeps) {
  Open();
  for (const char* board : {"old", "limit", "young"}) {
    backEnd.On(TopRoute(board), Members({Gold}));
    EXPECT_TRUE(Await(Board(board)->FetchTopEntities(10)).IsSuccessful());
  }
  // The write times are edited in the file, which stands in for hours of waiting.
  Base::Json file = CacheFile();
  ASSERT_THAT(file, SizeIs(3));
  const auto age = [this](std::chrono::hours hours) { return (host.UtcNow() - hours).ToString(); };
  // The file's keys are the hashes as decimal text, so the entry of a board can be found by
  // computing its key.
  const auto keyOf = [](const char* board) {
    return std::to_string(ITollaroCache::GetKey("TopNMembers", board, "Object", {"10"}, {}));
  };
  file[keyOf("old")]["WriteTime"] = age(std::chrono::hours(13));
  // The limit itself still counts as young enough: 13 hours are dropped, while exactly 12 and 11
  // are kept.
  file[keyOf("limit")]["WriteTime"] = age(std::chrono::hours(12));
  file[keyOf("young")]["WriteTime"] = age(std::chrono::hours(11));
  WriteCacheFile(file);

  Restart();
  // Telemetry is on for this start because the counters can be seen only in the metrics that it
  // exports.
  Open(NewBuilder().WithTelemetry({.FlushInterval = 1000, .SamplingRate = 1}));
  std::optional<std::vector<Entity<>>> entities;
  EXPECT_FALSE(Board("old")->TryGetCachedTopEntities(entities, 10));
  EXPECT_TRUE(Board("limit")->TryGetCachedTopEntities(entities, 10));
  EXPECT_TRUE(Board("young")->TryGetCachedTopEntities(entities, 10));
  // The expired entry is gone from the file as well, not just hidden from lookups.
  EXPECT_THAT(CacheFile(), SizeIs(2));
  // The export happens on a timer, so time has to pass before the counters reach the back end.
  RunFor(5s);
  EXPECT_THAT(CacheCounters(), ElementsAre(Pair("corvana.platform.sdk.leaderboards.cache_hits_expired", 1),
                                           Pair("corvana.platform.sdk.leaderboards.cache_hits_valid", 2)));

  // A later store renews the entry.
  host.PassTime(std::chrono::hours(1));
  // The entry's edited time is 13 hours back by now, 12 plus the hour that just passed. Had the
  // fetch not written a new time, the next start would drop it.
  EXPECT_TRUE(Await(Board("limit")->FetchTopEntities(10)).IsSuccessful());
  Restart();
  Open();
  EXPECT_TRUE(Board("limit")->TryGetCachedTopEntities(entities, 10));
}

TEST_F(LeaderboardsTest, AnUnusableCacheNeitherStopsTheStartNorHidesTheFetches) {
  // The first damaged file is set aside under this name, and the following ones, having other
  // contents, get ".2" and ".3".
  std::string aside = "platform_leaderboard_cache.json.damaged";
  int copy = 1;
  // The cases are damaged at different depths: text that is no JSON, a key that is no number, and
  // an entry whose time cannot be read.
  for (const std::string content : {"not JSON", R"({"x":{}})", R"({"1":{"WriteTime":"yesterday"}})"}) {
    SCOPED_TRACE(content);
    Restart();
    // The file is planted before the SDK starts, so its folder has to be made here.
    Base::CreateFolder(StorageFile(""));
    Base::ReplaceFile(StorageFile("platform_leaderboard_cache.json"), content);
    Open();
    ASSERT_NE(platform->Leaderboards(), nullptr);
    // The damaged content is kept byte for byte, while the cache starts again from an empty
    // object.
    EXPECT_EQ(Base::ReadFile(StorageFile(aside)), content);
    aside = "platform_leaderboard_cache.json.damaged." + std::to_string(++copy);
    EXPECT_EQ(CacheFile(), Base::Json::object());
  }
  // The warnings about the damaged files are cleared away, so that the check further down reads
  // those of the later starts.
  std::ignore = console.TakeWarnings();

  // An entry whose metadata is no longer the type's is a miss.
  backEnd.On(TopRoute("weekly"), Members({Gold}));
  EXPECT_TRUE(Await(CardBoard("weekly")->FetchTopEntities(10)).IsSuccessful());
  Base::Json file = CacheFile();
  // The fetch left a single entry, so the first one is the right one. The file stays valid and
  // just the metadata stops fitting Card.
  file.begin().value()["Entities"][0]["metadata"]["level"] = "high";
  WriteCacheFile(file);
  Restart();
  Open();
  std::optional<std::vector<CardEntity>> entities;
  EXPECT_FALSE(CardBoard("weekly")->TryGetCachedTopEntities(entities, 10));
  EXPECT_THAT(entities, Optional(IsEmpty()));

  // A full disk: the start goes on without writing the file, and a fetch that can't store its list fails, though
  // the list is kept until the end of the run.
  Restart();
  {
    // The failing disk covers the start and one fetch, and goes out of scope before the final
    // lookup.
    const FailingDisk full;
    Open();
    ASSERT_NE(platform->Leaderboards(), nullptr);
    EXPECT_THAT(console.TakeWarnings(), Contains(StartsWith("[Leaderboards] Cannot write ")));
    // The page came in, but the failed write reaches the caller as a system_error and not as a
    // LeaderboardException.
    EXPECT_THROW(std::ignore = Await(Board("weekly")->FetchTopEntities(10)), std::system_error);
  }
  std::optional<std::vector<Entity<>>> kept;
  // No restart lies between the failed fetch and this lookup, so the page can come from memory.
  EXPECT_TRUE(Board("weekly")->TryGetCachedTopEntities(kept, 10));
}

TEST_F(LeaderboardsTest, APageThatTheFileCouldNotReadBackIsNotCachedAndCostsNoOtherPage) {
  Open();
  backEnd.On(TopRoute("weekly"), Members({Gold}));
  EXPECT_TRUE(Await(Board("weekly")->FetchTopEntities(10)).IsSuccessful());
  // The answer reads, at 128 levels; the file would nest it one level deeper.
  const std::string deep = std::string(125, '[') + std::string(125, ']');
  // In the answer the object, the member list and the member make 3 levels, and 125 more give 128.
  // In the file the entry around the list adds one, which makes 129 and is too deep to be read
  // back.
  backEnd.On(TopRoute("daily"), Members({R"({"publicID":"d","score":1,"rank":1,"metadata":)" + deep + "}"}));
  // The caller still gets the page; leaving it out of the cache costs a warning and no failure.
  EXPECT_TRUE(Await(Board("daily")->FetchTopEntities(10)).IsSuccessful());
  EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("A page is not cached")));

  // Two starts show that the first one has not rewritten the file into something the second cannot
  // read. The page of the other board must survive both.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Restart();
    Open();
    std::optional<std::vector<Entity<>>> entities;
    EXPECT_TRUE(Board("weekly")->TryGetCachedTopEntities(entities, 10));
    EXPECT_FALSE(Board("daily")->TryGetCachedTopEntities(entities, 10));
    EXPECT_FALSE(std::filesystem::exists(StorageFile("platform_leaderboard_cache.json.damaged")));
  }
}

TEST_F(LeaderboardsTest, ACacheThatEarlierStartsSetAsideIsKeptOnce) {
  // As an earlier version wrote it, at every start.
  const std::string tooDeep = R"({"1":)" + std::string(128, '[') + std::string(128, ']') + "}";
  for (int start = 0; start < 3; ++start) {
    Restart();
    Base::CreateFolder(StorageFile(""));
    // An earlier round has moved the file aside, so the same content is put back each time.
    Base::ReplaceFile(StorageFile("platform_leaderboard_cache.json"), tooDeep);
    Open();
  }
  std::ignore = console.TakeWarnings();
  EXPECT_EQ(Base::ReadFile(StorageFile("platform_leaderboard_cache.json.damaged")), tooDeep);
  // Content that was already set aside is not copied again. Three starts with the same file leave
  // one copy, unlike differing contents, which are numbered.
  EXPECT_FALSE(std::filesystem::exists(StorageFile("platform_leaderboard_cache.json.damaged.2")));
}

TEST_F(LeaderboardsTest, TheKeysAreHashedFromUtf16UnitsUpToTheFirstZero) {
  // The letter in C3 A9 is one UTF-16 unit and the emoji a surrogate pair of two. A byte that is
  // not valid UTF-8 still has a fixed key. The length 5 keeps the zero inside the string, and the
  // key equals that of "ab" because hashing stops there.
  const std::vector<std::pair<std::string, std::int32_t>> cases{
      {"", 371857150},
      {"abc", 1099313834},
      {"TopNMembers_weekly_Object_10", 1375015044},
      {"\xC3\xA9", 372029253},
      {"a\xF0\x9F\x98\x80", 923825468},
      {"\xFF", 372001873},
      {std::string("ab\0cd", 5), 1093630535},
      {"ab", 1093630535},
  };
  // The numbers are fixed because cache files are keyed with them: another hash would find none of
  // the pages that are already stored.
  for (const auto& [text, key] : cases) EXPECT_EQ(ITollaroCache::Hash(text), key) << text;
  EXPECT_EQ(ITollaroCache::GetKey("MembersAroundMember", "weekly", "Card", {"player-1", "10"}, {}), 2054147611);
}

}  // namespace
}  // namespace Testing
