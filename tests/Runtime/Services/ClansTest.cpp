#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "API/Clans/IClansCenter.h"
#include "Runtime/Core/CorvanaPlatform.h"
#include "Runtime/Services/Clans/ClansCenter.h"
#include "Runtime/Services/Clans/ClansUtils.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Clans;
using namespace Corvana::Platform::Clans::Entities;
using namespace testing;
using Lines = std::vector<std::string>;

constexpr auto Games = "/games/p1:development";
constexpr auto Origin = "https://clans.corvana.invalid:443/games/p1:development";
constexpr auto RecommendRoute = "POST clan-recommendation.corvana.invalid/clans/games/p1:development/recommend";
constexpr auto Config = R"({"success": true, "maxMembers": 30, "membershipLevels": {"member": 1, "officer": 2}})";
constexpr auto Succeeded = R"({"success": true})";
constexpr auto NotFound = R"({"success": false, "reason": "Clan was not found"})";

std::string Show(const std::optional<std::string>& text) { return text.value_or("(none)"); }

std::string Show(const std::optional<Base::TextMap>& map) {
  if (!map) return "(none)";
  std::string text;
  for (const auto& [key, value] : *map) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", key, value);
  return "{" + text + "}";
}

template <class T, class Describe>
std::string ShowAll(const std::vector<T>& values, Describe describe) {
  std::vector<std::string> texts;
  for (const T& value : values) texts.push_back(describe(value));
  return fmt::format("[{}]", fmt::join(texts, "; "));
}

std::string Describe(const Clan& clan) {
  const auto member = [](const ClanMember& member) {
    return fmt::format("{}:{}:{}:{}:{}", Show(member.MembershipLevelTitle), member.MembershipLevel,
                       Show(member.MemberID), Show(member.MemberName), Show(member.ApproverID));
  };
  return fmt::format("{} {} {} members={} owner={}/{} max={} {} {} {} roster={}", Show(clan.Id), Show(clan.Name),
                     Base::EnumName(clan.PrivacySettings), clan.MembershipCount, Show(clan.OwnerID),
                     Show(clan.OwnerName), clan.MaxMembers, Show(clan.Region), Show(clan.Description),
                     Show(clan.Metadata), clan.Roster ? ShowAll(*clan.Roster, member) : "(none)");
}

std::string Describe(const std::vector<ClanSummary>& summaries) {
  return ShowAll(summaries, [](const ClanSummary& clan) {
    return fmt::format("{} {} {} {} {} {} max={} {}", Show(clan.ClanID), Show(clan.ClanName), clan.MembershipCount,
                       Show(clan.Region), Show(clan.Description), Base::EnumName(clan.PrivacySettings), clan.MaxMembers,
                       Show(clan.Metadata));
  });
}

std::string Describe(const std::vector<ClanMembership>& memberships) {
  return ShowAll(memberships, [](const ClanMembership& membership) {
    return fmt::format("{} {} {} {} {}", Show(membership.ClanID), Show(membership.ClanName), membership.ClanMemberCount,
                       Show(membership.MembershipLevel), Show(membership.ClanMetadata));
  });
}

std::string Describe(const std::vector<ClanMembershipRequest>& requests) {
  return ShowAll(requests, [](const ClanMembershipRequest& request) {
    return fmt::format("{} {} {} {}", Show(request.ClanID), Show(request.Message), Show(request.MemberID),
                       Show(request.MemberName));
  });
}

std::string Describe(JoinClanResult result) { return Base::EnumName(result); }

/// The SDK with clans over a clan service that knows the player: a member of c1 and c2 who owns c1 and c3.
class ClansTest : public SdkTest {
 protected:
  ClansTest() {
    backEnd.On(fmt::format("GET {}", Games), Http(200, Config));
    backEnd.On(fmt::format("PUT {}/players/{}", Games, AccountId), Http(200, Succeeded));
    backEnd.On(fmt::format("GET {}/players/{}", Games, AccountId), Http(200, PlayerAnswer()));
    WatchEvents();
  }

  static std::string PlayerAnswer() {
    return fmt::format(R"({{"success": true, "publicID": "{}", "name": "Ann", "clans": {{
        "approved": [{{"publicID": "c1", "name": "One"}}, {{"publicID": "c2", "name": "Two"}}],
        "owned": [{{"publicID": "c1", "name": "Uno"}}, {{"publicID": "c3", "name": "Three"}}]}}}})",
                       AccountId);
  }

  void WatchEvents() {
    eventSubscription =
        phone->Analytics->EventLogged.Subscribe([this](const std::string& id, const EventParameters& parameters) {
          if (!id.starts_with("Clans:")) return;
          std::string line = id;
          for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, Show(value));
          story.push_back(line);
        });
  }

  [[nodiscard]] Builder ClansBuilder(bool withAnalytics = true) {
    Builder builder = NewBuilder();
    builder.WithPlayer(AccountId).WithClans(options);
    if (withAnalytics) builder.WithAnalytics("app");
    return builder;
  }

  void Open() {
    Start(ClansBuilder());
    ASSERT_THAT(Story(), Contains("started"));
  }

  IClansCenter& Center() const { return *platform->Clans(); }

  template <class T>
  Callback<T> Record() {
    return [this](const T& value) { story.push_back(Describe(value)); };
  }
  Callback<> Done() {
    return [this] { story.push_back("done"); };
  }
  Callback<ClanError> Failed() {
    return [this](const ClanError& error) { story.push_back(error.ToString()); };
  }

  /// The clans' events and what the app's callbacks were given, in their order, once everything is answered.
  Lines Story() {
    Settle();
    return std::exchange(story, {});
  }

  /// Method, URL and body.
  [[nodiscard]] std::string LastRequest() const {
    if (backEnd.Requests().empty()) return "no request";
    const Engine::WebRequest& request = backEnd.Requests().back();
    return fmt::format("{} {} {}", request.Method, request.Url, request.Body);
  }

  ClansOptions options{[this](IClansCenter* center, const std::optional<ClanError>& error) {
    story.push_back(center ? "started" : "not started: " + error->ToString());
  }};
  Lines story;
  Base::Subscription eventSubscription;
};

/// An event of the player's tenant; "~" stands for a key without a value.
std::string Event(const std::string& id, const std::string& parameters) {
  std::string line = fmt::format("Clans:{} tenantId=p1:development {}", id, parameters);
  for (std::size_t at = line.find('~'); at != std::string::npos; at = line.find('~')) line.replace(at, 1, "(none)");
  return line;
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), value);
    at += value.size();
  }
  return text;
}

constexpr auto NotFoundError = "ClanNotFound: Clan was not found";
const std::string ErrorParameter = "error=Error ClanNotFound: Clan was not found";

TEST_F(ClansTest, EveryOperationIsARequestAnAnswerAnEventAndAnError) {
  Open();
  const std::string a = AccountId;
  const std::string clanAnswer = R"({"success": true, "publicID": "c1", "name": "One", "allowApplication": true,
      "autoJoin": false, "membershipCount": 3, "region": "eu", "description": "d", "metadata": {"k": "v"},
      "owner": {"publicID": "o1", "name": "Olga"}, "roster": [
        {"level": "officer", "player": {"publicID": "p2", "name": "Pat", "approver": {"publicID": "o1"}}},
        {"level": "rookie", "player": {"publicID": "p3", "name": "Quin"}}],
      "memberships": {"pendingApplications": [
        {"publicID": "c1", "message": "let me in", "player": {"publicID": "u5", "name": "Uma"}}]}})";
  const std::string otherPlayer = R"({"success": true, "publicID": "u9", "name": "Vic", "memberships": [
      {"approved": true, "level": "officer", "clan": {"publicID": "c1", "name": "One", "membershipCount": 3,
       "metadata": {"k": "v"}}},
      {"approved": true, "banned": true, "clan": {"publicID": "c2"}},
      {"approved": true, "denied": true, "clan": {"publicID": "c5"}},
      {"clan": {"publicID": "c4", "name": "Four"}, "message": "please"}]})";
  const Clan bees = ClanBuilder("Bees")
                        .WithRegion("eu")
                        .WithDescription("buzz")
                        .WithMetadata(Base::TextMap{{"motto", "hum"}})
                        .WithPrivacySettings(PrivacySettings::Private)
                        .Build("chosen by the app");

  struct Row {
    std::string Name;
    std::function<void()> Call;
    /// Scripted with the answer, and then with the failure.
    std::string Route;
    std::string Answer;
    /// Method, URL and body; "{id}" is the id that the SDK chose.
    std::string Request;
    Lines Succeeded;
    Lines Failed;
    Engine::WebResponse Failure = Http(404, NotFound);
  };
  const std::vector<Row> rows{
      {"CreateClan",
       [&] { Center().CreateClan(bees, Record<Clan>(), Failed()); },
       fmt::format("POST {}/clans", Games),
       R"({"success": true, "publicID": "theirs"})",
       fmt::format(
           R"(POST {}/clans {{"publicID":"{{id}}","name":"Bees","metadata":{{"motto":"hum"}},)"
           R"("ownerPublicID":"{}","allowApplication":true,"autoJoin":false,"region":"eu","description":"buzz"}})",
           Origin, a),
       {Event("ClanCreatedSucceeded",
              fmt::format("clanId={{id}} clanName=Bees ownerId={} privacySettings=Private placement=~", a)),
        fmt::format("{{id}} Bees Private members=0 owner={}/ max=30 eu buzz {{motto:hum}} roster=[]", a)},
       {Event(
            "ClanCreatedFailed",
            fmt::format("clanId=~ clanName=Bees ownerId={} privacySettings=Private placement=~ {}", a, ErrorParameter)),
        NotFoundError}},
      {"UpdateClan",
       [&] {
         Center().UpdateClan(Clan::WithIdentifier("c1", "Bees", PrivacySettings::Public, {}, {}, {}), Done(), Failed());
       },
       fmt::format("PUT {}/clans/c1", Games),
       Succeeded,
       fmt::format(R"(PUT {}/clans/c1 {{"name":"Bees","metadata":{{}},"ownerPublicID":"{}",)"
                   R"("allowApplication":true,"autoJoin":true,"region":null,"description":null}})",
                   Origin, a),
       {Event("ClanUpdatedSucceeded", "clanId=c1 clanName=Bees ownerId= privacySettings=Public placement=~"), "done"},
       {Event("ClanUpdatedFailed",
              "clanId=c1 clanName=Bees ownerId= privacySettings=Public placement=~ " + ErrorParameter),
        NotFoundError}},
      {"GetClanById",
       [&] { Center().GetClanById("c1", Record<Clan>(), Failed()); },
       fmt::format("GET {}/clans/c1", Games),
       clanAnswer,
       fmt::format("GET {}/clans/c1 ", Origin),
       {"c1 One Private members=3 owner=o1/Olga max=30 eu d {k:v} "
        "roster=[Owner:0:o1:Olga:(none); officer:2:p2:Pat:o1; rookie:0:p3:Quin:(none)]"},
       {NotFoundError}},
      {"SearchClans",
       [&] { Center().SearchClans({.Name = "bee", .Limit = 5}, Record<std::vector<ClanSummary>>(), Failed()); },
       fmt::format("GET {}/clans/search", Games),
       R"({"success": true, "clans": [
          {"publicID": "c1", "name": "One", "membershipCount": 2, "allowApplication": true, "metadata": {"k": "v"}},
          {"publicID": "c2", "name": "Two", "allowApplication": true, "autoJoin": true}]})",
       fmt::format("GET {}/clans/search?term=bee ", Origin),
       {"[c1 One 2   Private max=30 {k:v}; c2 Two 0   Public max=30 (none)]"},
       {NotFoundError}},
      {"JoinClan",
       [&] { Center().JoinClan("c1", "member", "hi", Record<JoinClanResult>(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/application", Games),
       R"({"success": true, "approved": true})",
       fmt::format(
           R"(POST {}/clans/c1/memberships/application {{"level":"member","playerPublicID":"{}","message":"hi"}})",
           Origin, a),
       {Event("MembershipRequestedSucceeded",
              fmt::format("clanId=c1 clanName=~ playerId={} membershipLevel=member message=hi placement=~", a)),
        "Approved"},
       {Event("MembershipRequestedFailed",
              fmt::format("clanId=c1 clanName=~ playerId={} membershipLevel=member message=hi {} placement=~", a,
                          ErrorParameter)),
        NotFoundError}},
      {"JoinClan without a level or a message",
       [&] { Center().JoinClan("c2", std::nullopt, std::nullopt, Record<JoinClanResult>(), Failed()); },
       fmt::format("POST {}/clans/c2/memberships/application", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c2/memberships/application {{"level":null,"playerPublicID":"{}","message":null}})",
                   Origin, a),
       {Event("MembershipRequestedSucceeded",
              fmt::format("clanId=c2 clanName=~ playerId={} membershipLevel=~ message=~ placement=~", a)),
        "PendingApproval"},
       {Event("MembershipRequestedFailed",
              fmt::format("clanId=c2 clanName=~ playerId={} membershipLevel=~ message=~ {} placement=~", a,
                          ErrorParameter)),
        NotFoundError}},
      {"LeaveClan that the player owns",
       [&] { Center().LeaveClan("c3", Done(), Failed()); },
       fmt::format("POST {}/clans/c3/leave", Games),
       Succeeded,
       fmt::format("POST {}/clans/c3/leave ", Origin),
       {Event("MemberLeftClanSucceeded", fmt::format("clanId=c3 clanName=~ playerId={} placement=~", a)),
        Event("ClanOwnershipTransferredSucceeded",
              fmt::format("clanId=c3 clanName=~ currentOwnerId=~ previousOwnerId={} placement=~", a)),
        "done"},
       {Event("MemberLeftClanFailed",
              fmt::format("clanId=c3 clanName=~ playerId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"LeaveClan that the player belongs to",
       [&] { Center().LeaveClan("c2", Done(), Failed()); },
       fmt::format("POST {}/clans/c2/memberships/delete", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c2/memberships/delete {{"playerPublicID":"{}","requestorPublicID":"{}"}})", Origin,
                   a, a),
       {Event("MemberLeftClanSucceeded", fmt::format("clanId=c2 clanName=~ playerId={} placement=~", a)), "done"},
       {Event("MemberLeftClanFailed",
              fmt::format("clanId=c2 clanName=~ playerId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"PromoteMember",
       [&] { Center().PromoteMember("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/promote", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c1/memberships/promote {{"playerPublicID":"u2","requestorPublicID":"{}"}})", Origin,
                   a),
       {Event("MemberPromotedSucceeded",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ placement=~",
                          a)),
        "done"},
       {Event(
            "MemberPromotedFailed",
            fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ {} placement=~",
                        a, ErrorParameter)),
        NotFoundError}},
      {"DemoteMember",
       [&] { Center().DemoteMember("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/demote", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c1/memberships/demote {{"playerPublicID":"u2","requestorPublicID":"{}"}})", Origin,
                   a),
       {Event("MemberDemotedSucceeded",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ placement=~",
                          a)),
        "done"},
       {Event(
            "MemberDemotedFailed",
            fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ {} placement=~",
                        a, ErrorParameter)),
        NotFoundError}},
      {"RemoveMember",
       [&] { Center().RemoveMember("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/delete", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c1/memberships/delete {{"playerPublicID":"u2","requestorPublicID":"{}"}})", Origin,
                   a),
       {Event("MemberRemovedSucceeded", fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} placement=~", a)),
        "done"},
       {Event("MemberRemovedFailed",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"ApproveMembership",
       [&] { Center().ApproveMembership("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/application/approve", Games),
       Succeeded,
       fmt::format(
           R"(POST {}/clans/c1/memberships/application/approve {{"playerPublicID":"u2","requestorPublicID":"{}"}})",
           Origin, a),
       {Event("MembershipApprovedSucceeded",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} placement=~", a)),
        "done"},
       {Event("MembershipApprovedFailed",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"DenyMembership",
       [&] { Center().DenyMembership("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/memberships/application/deny", Games),
       Succeeded,
       fmt::format(
           R"(POST {}/clans/c1/memberships/application/deny {{"playerPublicID":"u2","requestorPublicID":"{}"}})",
           Origin, a),
       {Event("MembershipDeniedSucceeded",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} placement=~", a)),
        "done"},
       {Event("MembershipDeniedFailed",
              fmt::format("clanId=c1 clanName=~ playerId=u2 requesterId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"TransferOwnership",
       [&] { Center().TransferOwnership("c1", "u2", Done(), Failed()); },
       fmt::format("POST {}/clans/c1/transfer-ownership", Games),
       Succeeded,
       fmt::format(R"(POST {}/clans/c1/transfer-ownership {{"playerPublicID":"u2"}})", Origin),
       {Event("ClanOwnershipTransferredSucceeded",
              fmt::format("clanId=c1 clanName=~ currentOwnerId=u2 previousOwnerId={} placement=~", a)),
        "done"},
       {Event(
            "ClanOwnershipTransferredFailed",
            fmt::format("clanId=c1 clanName=~ currentOwnerId=u2 previousOwnerId={} {} placement=~", a, ErrorParameter)),
        NotFoundError}},
      {"GetClanMembershipRequests",
       [&] { Center().GetClanMembershipRequests("c1", Record<std::vector<ClanMembershipRequest>>(), Failed()); },
       fmt::format("GET {}/clans/c1", Games),
       clanAnswer,
       fmt::format("GET {}/clans/c1 ", Origin),
       {"[c1 let me in u5 Uma]"},
       {NotFoundError}},
      {"GetPlayerMemberships",
       [&] { Center().GetPlayerMemberships("u9", Record<std::vector<ClanMembership>>(), Failed()); },
       fmt::format("GET {}/players/u9", Games),
       otherPlayer,
       fmt::format("GET {}/players/u9 ", Origin),
       {"[c1 One 3 officer {k:v}]"},
       {NotFoundError}},
      {"GetPlayerMembershipRequests",
       [&] { Center().GetPlayerMembershipRequests("u9", Record<std::vector<ClanMembershipRequest>>(), Failed()); },
       fmt::format("GET {}/players/u9", Games),
       otherPlayer,
       fmt::format("GET {}/players/u9 ", Origin),
       {"[c4 please u9 Vic]"},
       {NotFoundError}},
      {"GetClanRecommendation",
       [&] {
         Center().GetClanRecommendation({.Region = "eu", .Description = ""}, Record<std::vector<ClanSummary>>(),
                                        Failed());
       },
       RecommendRoute,
       R"({"clans": [{"publicID": "c7", "name": "Seven", "membershipCount": 4, "allowApplication": true,
           "autoJoin": true, "region": {"Valid": true, "String": "eu"}, "description": {"String": "old"}}]})",
       "POST https://clan-recommendation.corvana.invalid:443/clans/games/p1:development/recommend"
       R"(?force=true&sync=true&simulation=false&type=search {"clanMaxPlayers":30,"region":"eu","size":20})",
       {"[c7 Seven 4 eu (none) Public max=30 (none)]"},
       {"AppNotFound: no such game"},
       Http(404, R"({"description": "no such game"})")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    backEnd.On(row.Route, Http(200, row.Answer));
    row.Call();
    const Lines succeeded = Story();
    const Base::Json body =
        Base::ParseJson(backEnd.Requests().back().Body.empty() ? "{}" : backEnd.Requests().back().Body);
    const std::string id = body.contains("publicID") ? body["publicID"].get<std::string>() : "";
    EXPECT_EQ(LastRequest(), Replaced(row.Request, "{id}", id));
    EXPECT_EQ(succeeded.size(), row.Succeeded.size());
    for (std::size_t index = 0; index < std::min(succeeded.size(), row.Succeeded.size()); ++index) {
      EXPECT_EQ(succeeded[index], Replaced(row.Succeeded[index], "{id}", id));
    }

    backEnd.On(row.Route, row.Failure);
    row.Call();
    EXPECT_EQ(Story(), row.Failed);
  }
}

using ClansTypesTest = EngineTest;

TEST_F(ClansTypesTest, ABuilderMakesANewPublicClanEachTime) {
  ClanBuilder builder("Bees");
  const Clan first = builder.Build();
  const Clan second = builder.WithRegion("eu").Build();
  EXPECT_NE(first.Id, second.Id);
  EXPECT_THAT(*first.Id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(Describe(first), Describe(Clan::WithIdentifier(first.Id, "Bees", PrivacySettings::Public, {}, {}, {})));
  EXPECT_EQ(Describe(first).substr(first.Id->size()),
            " Bees Public members=0 owner=/ max=0 (none) (none) (none) roster=[]");
  EXPECT_EQ(builder.WithPrivacySettings(PrivacySettings::Private).Build("mine").Id, "mine");
  EXPECT_EQ(Describe(Clan()),
            "(none) (none) Public members=0 owner=(none)/(none) max=0 (none) (none) (none) roster=(none)");
}

TEST_F(ClansTypesTest, PrivacyIsPublicOnlyWithBothFlags) {
  using namespace ClansUtils;
  EXPECT_EQ(EncodeIntoPrivacySettings(true, true), PrivacySettings::Public);
  EXPECT_EQ(EncodeIntoPrivacySettings(true, false), PrivacySettings::Private);
  EXPECT_EQ(EncodeIntoPrivacySettings(false, true), PrivacySettings::Private);
  const auto flags = [](PrivacySettings privacy) {
    const auto decoded = DecodePrivacySettings(privacy);
    return std::pair(decoded.AllowApplication, decoded.AutoJoin);
  };
  EXPECT_EQ(flags(PrivacySettings::Public), std::pair(true, true));
  EXPECT_EQ(flags(PrivacySettings::Private), std::pair(true, false));
  EXPECT_EQ(flags(static_cast<PrivacySettings>(5)), std::pair(false, false));
  EXPECT_EQ((ClanError{ClanErrorType::Forbidden, "Clan has invalid identifier"}.ToString()),
            "Forbidden: Clan has invalid identifier");
  EXPECT_EQ((ClanError{static_cast<ClanErrorType>(42), "why"}.ToString()), "42: why");
}

}  // namespace
}  // namespace Testing
