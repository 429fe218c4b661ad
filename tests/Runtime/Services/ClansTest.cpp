/*
 * Drives the clans service over a scripted back end and compares what each operation sends, what
 * the app's callbacks receive and which analytics events go out. The fixture turns events and
 * callback values into text lines of one story, so content and order are checked together; Story
 * waits for the answers and then hands the lines over. Open and Reopen bring the SDK to a known
 * start, and the describing helpers define the text. Other tests cover the start itself, the
 * mapping of failures, ids that need escaping or are refused, missing listeners, late answers and
 * the plain conversions.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "API/Clans/IClansCenter.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/CorvanaPlatform.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/Clans/ClansCenter.h"
#include "Runtime/Services/Clans/ClansUtils.h"
#include "Runtime/Services/Clans/Encoders/ClansEncoder.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Clans;
using namespace Corvana::Platform::Clans::Entities;
using namespace testing;
using Lines = std::vector<std::string>;

// Used to script routes by their path. Its last part, project and environment joined by a colon,
// is also the tenantId that the events carry.
constexpr auto Games = "/games/p1:development";
// The same path as recorded requests show it, with scheme, host and explicit port.
constexpr auto Origin = "https://clans.corvana.invalid:443/games/p1:development";
constexpr auto RecommendRoute = "POST clan-recommendation.corvana.invalid/clans/games/p1:development/recommend";
// Answers the first request of a start. The member limit of 30 and the level numbers behind
// titles, such as 2 for officer, come from it; without it both read 0.
constexpr auto Config = ClanConfiguration;
constexpr auto Succeeded = R"({"success": true})";
constexpr auto NotFound = R"({"success": false, "reason": "Clan was not found"})";

// Keeps absent and empty apart: an absent text prints (none), an empty one prints nothing. So
// "owner=/" has two empty texts and "owner=(none)/(none)" two absent ones.
std::string Show(const std::optional<std::string>& text) { return text.value_or("(none)"); }

std::string Show(const std::optional<Base::TextMap>& map) {
  if (!map) return "(none)";
  std::string text;
  // The text is empty only before the first pair, so the comma goes between pairs: {k:v,m:n}. An
  // empty map gives {} and an absent one (none).
  for (const auto& [key, value] : *map) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", key, value);
  return "{" + text + "}";
}

// Lists each element through the given function, with "; " between them. An empty list gives [],
// which differs from the (none) that a caller prints for an absent one.
template <class T, class Describe>
std::string ShowAll(const std::vector<T>& values, Describe describe) {
  std::vector<std::string> texts;
  for (const T& value : values) texts.push_back(describe(value));
  return fmt::format("[{}]", fmt::join(texts, "; "));
}

// Expectations compare this text as a whole, so the order of fields and the spaces matter. A
// member reads title:level:id:name:approver, for instance officer:2:p2:Pat:o1 or, without an
// approver, rookie:0:p3:Quin:(none).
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

// Empty texts leave their spaces behind: "c1 One 2   Private max=30 {k:v}" has an empty region and
// an empty description between the count and the privacy.
std::string Describe(const std::vector<ClanSummary>& summaries) {
  return ShowAll(summaries, [](const ClanSummary& clan) {
    return fmt::format("{} {} {} {} {} {} max={} {}", Show(clan.ClanID), Show(clan.ClanName), clan.MembershipCount,
                       Show(clan.Region), Show(clan.Description), Base::EnumName(clan.PrivacySettings), clan.MaxMembers,
                       Show(clan.Metadata));
  });
}

// A membership reads as clan id, clan name, member count, level and metadata, for instance "c1 One
// 3 officer {k:v}".
std::string Describe(const std::vector<ClanMembership>& memberships) {
  return ShowAll(memberships, [](const ClanMembership& membership) {
    return fmt::format("{} {} {} {} {}", Show(membership.ClanID), Show(membership.ClanName), membership.ClanMemberCount,
                       Show(membership.MembershipLevel), Show(membership.ClanMetadata));
  });
}

// A request reads as clan id, message, player id and player name, for instance "c1 let me in u5
// Uma".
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
  // Scripts what a start asks for: the configuration, the PUT that registers the player and the
  // GET that reads the player back. The subscription is made before there is an SDK, so the events
  // of the start are recorded too.
  ClansTest() {
    backEnd.On(fmt::format("GET {}", Games), Http(200, Config));
    backEnd.On(fmt::format("PUT {}/players/{}", Games, AccountId), Http(200, Succeeded));
    backEnd.On(fmt::format("GET {}/players/{}", Games, AccountId), Http(200, PlayerAnswer()));
    WatchEvents();
  }

  // c1 is in both lists under different names. The expected synchronization event has it once, as
  // One from the approved list, followed by c2 and by c3 from the owned list. The doubled braces
  // are fmt's way of writing single ones.
  static std::string PlayerAnswer() {
    return fmt::format(R"({{"success": true, "publicID": "{}", "name": "Ann", "clans": {{
        "approved": [{{"publicID": "c1", "name": "One"}}, {{"publicID": "c2", "name": "Two"}}],
        "owned": [{{"publicID": "c1", "name": "Uno"}}, {{"publicID": "c3", "name": "Three"}}]}}}})",
                       AccountId);
  }

  void WatchEvents() {
    eventSubscription =
        phone->Analytics->EventLogged.Subscribe([this](const std::string& id, const EventParameters& parameters) {
          // Kept apart from the story, because one test asks for it and it would disturb the exact
          // comparisons of the others. The parameter has to be there, as the found value is used
          // directly.
          if (id == "PlatformSDKInitialized") enabledServices = Show(*parameters.Find("enabled_services"));
          // Other modules log events as well; the story takes just those of the clans.
          if (!id.starts_with("Clans:")) return;
          std::string line = id;
          // The parameters are appended in the order they were logged, so the expected lines fix
          // that order too.
          for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, Show(value));
          story.push_back(line);
        });
  }

  [[nodiscard]] Builder ClansBuilder(bool withAnalytics = true) {
    Builder builder = NewBuilder();
    builder.WithPlayer(AccountId).WithClans(options);
    // Without analytics no event reaches the story, while the callbacks still do.
    if (withAnalytics) builder.WithAnalytics("app");
    return builder;
  }

  void Open() {
    Start(ClansBuilder());
    // Story also empties the record, so what a test reads next begins after the start. A failed
    // ASSERT leaves Open but not the test that called it.
    ASSERT_THAT(Story(), Contains("started"));
  }

  // Dereferences the platform, so it needs a started SDK that has not been reset.
  IClansCenter& Center() const { return *platform->Clans(); }

  // Picks the Describe overload by the type of the value. A new kind of result needs its own
  // overload declared above the fixture, because the types' own namespaces do not lead the lookup
  // here.
  template <class T>
  Callback<T> Record() {
    return [this](const T& value) { story.push_back(Describe(value)); };
  }
  // For operations that succeed without a value; the line shows that the callback ran and where it
  // stands relative to the event.
  Callback<> Done() {
    return [this] { story.push_back("done"); };
  }
  // Records the type and the message, for instance "ClanNotFound: Clan was not found".
  Callback<ClanError> Failed() {
    return [this](const ClanError& error) { story.push_back(error.ToString()); };
  }

  /// The clans' events and what the app's callbacks were given, in their order, once everything is answered.
  Lines Story() {
    // Settles first, because an answer still on its way would be missing. The exchange leaves an
    // empty record, so a call returns just what happened since the previous one.
    Settle();
    return std::exchange(story, {});
  }

  /// Method, URL and body.
  [[nodiscard]] std::string LastRequest() const {
    // A request without a body leaves a space at the end, which is why the expected GET lines end
    // in one. With no requests at all there is no last one to read, hence the separate text.
    if (backEnd.Requests().empty()) return "no request";
    const Engine::WebRequest& request = backEnd.Requests().back();
    return fmt::format("{} {} {}", request.Method, request.Url, request.Body);
  }

  // Given to the SDK as the callback that ends a start. A null center must come with an error,
  // whose text is recorded. It captures the fixture, which therefore has to outlive a start that
  // is under way.
  ClansOptions options{[this](IClansCenter* center, const std::optional<ClanError>& error) {
    story.push_back(center ? "started" : "not started: " + error->ToString());
  }};
  // Reaches the services behind the public interface. The cast is not checked at run time, so the
  // platform must be a CorvanaPlatform.
  [[nodiscard]] const ServiceSet& Services() const { return static_cast<const CorvanaPlatform&>(*platform).Services; }

  /// A fresh SDK whose start meets these answers.
  void Reopen(const Engine::WebResponse& config, const Engine::WebResponse& player) {
    // Events are watched and the two answers scripted before the start, which would otherwise miss
    // them. Unlike Open this makes no claim about the outcome, because the tests use it for starts
    // that fail.
    Restart();
    WatchEvents();
    backEnd.On(fmt::format("GET {}", Games), config);
    backEnd.On(fmt::format("GET {}/players/{}", Games, AccountId), player);
    Start(ClansBuilder());
  }

  [[nodiscard]] std::size_t ClanRequests() const {
    // Matches the clan service's host. The recommendation service has the host
    // clan-recommendation.corvana.invalid, which does not contain this text, so its requests are
    // not counted.
    return std::ranges::count_if(backEnd.Requests(), [](const Engine::WebRequest& request) {
      return request.Url.find("clans.corvana.invalid") != std::string::npos;
    });
  }

  Lines story;
  std::string enabledServices;
  // Declared after the story and the services' text that its handler writes to, and so destroyed
  // before them. WatchEvents replaces it after a Restart.
  Base::Subscription eventSubscription;
};

/// An event of the player's tenant; "~" stands for a key without a value.
std::string Event(const std::string& id, const std::string& parameters) {
  // Event("X", "clanId=c3 clanName=~") gives "Clans:X tenantId=p1:development clanId=c3
  // clanName=(none)". A "~" can't be part of an expected value, since all of them are replaced.
  std::string line = fmt::format("Clans:{} tenantId=p1:development {}", id, parameters);
  // The search begins at the front each time and still ends, because the inserted text contains no
  // "~".
  for (std::size_t at = line.find('~'); at != std::string::npos; at = line.find('~')) line.replace(at, 1, "(none)");
  return line;
}

// Goes on behind the inserted value, so a value that contains the placeholder is not replaced
// again and the loop ends.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), value);
    at += value.size();
  }
  return text;
}

// A failure shows up in two forms: this text for the callback, and the same text behind
// "error=Error " as a parameter of the event.
constexpr auto NotFoundError = "ClanNotFound: Clan was not found";
const std::string ErrorParameter = "error=Error ClanNotFound: Clan was not found";

TEST_F(ClansTest, EveryOperationIsARequestAnAnswerAnEventAndAnError) {
  Open();
  const std::string a = AccountId;
  // Serves two rows. Read as a clan, the owner is missing from the roster list but expected first
  // in the result, as Owner at level 0, and the two flags make the clan Private. Read for its
  // requests, the one pending application gives "c1 let me in u5 Uma".
  const std::string clanAnswer = R"({"success": true, "publicID": "c1", "name": "One", "allowApplication": true,
      "autoJoin": false, "membershipCount": 3, "region": "eu", "description": "d", "metadata": {"k": "v"},
      "owner": {"publicID": "o1", "name": "Olga"}, "roster": [
        {"level": "officer", "player": {"publicID": "p2", "name": "Pat", "approver": {"publicID": "o1"}}},
        {"level": "rookie", "player": {"publicID": "p3", "name": "Quin"}}],
      "memberships": {"pendingApplications": [
        {"publicID": "c1", "message": "let me in", "player": {"publicID": "u5", "name": "Uma"}}]}})";
  // Four memberships that two rows sort differently. c1 is approved and neither banned nor denied,
  // so it is the only membership. c2 is banned and c5 denied, so they appear in neither result
  // although both are approved. c4 has no approval and is the only open request.
  const std::string otherPlayer = R"({"success": true, "publicID": "u9", "name": "Vic", "memberships": [
      {"approved": true, "level": "officer", "clan": {"publicID": "c1", "name": "One", "membershipCount": 3,
       "metadata": {"k": "v"}}},
      {"approved": true, "banned": true, "clan": {"publicID": "c2"}},
      {"approved": true, "denied": true, "clan": {"publicID": "c5"}},
      {"clan": {"publicID": "c4", "name": "Four"}, "message": "please"}]})";
  // Private sends allowApplication true and autoJoin false. The clan has neither an owner nor a
  // member limit of its own; the created clan is expected with the player as its owner and the
  // configured limit of 30.
  const Clan bees = ClanBuilder("Bees")
                        .WithRegion("eu")
                        .WithDescription("buzz")
                        .WithMetadata(Base::TextMap{{"motto", "hum"}})
                        .WithPrivacySettings(PrivacySettings::Private)
                        .Build("chosen by the app");

  // One operation with its script and its expectations. The loop below calls it twice, first
  // against Answer and then against Failure, and expects the lines of Succeeded and Failed in that
  // order.
  struct Row {
    std::string Name;
    std::function<void()> Call;
    /// Scripted with the answer, and then with the failure.
    std::string Route;
    std::string Answer;
    /// Method, URL and body; "{id}" is the id that the SDK chose.
    std::string Request;
    // Inside Row this name hides the constant Succeeded. The rows are written outside the struct,
    // where the name still means the answer's body.
    Lines Succeeded;
    Lines Failed;
    // Suits the clan service, which explains itself under "reason". A row whose service answers
    // differently sets its own failure as the last member.
    Engine::WebResponse Failure = Http(404, NotFound);
  };
  // Operations that change something expect their event before the callback; those that read
  // expect the callback alone. LeaveClan chooses its route by the player's clans: c3 is owned, so
  // it goes to /leave and adds an event for the ownership, while c2 is merely joined and becomes
  // the deletion of a membership with the player as both parties. JoinClan gives Approved if the
  // answer says so and PendingApproval if it says nothing. A created clan keeps the id that was
  // sent, not "theirs" from the answer, and a failed creation reports no id.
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
         // The clan has no owner, region, description or metadata. The request names the player as
         // owner, sends null for region and description and an empty object for the metadata,
         // while the event shows the owner as the clan has it, empty. Public sets both flags.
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
         // Goes to a service of its own with other shapes. The empty description is left out of
         // the body, clanMaxPlayers is the configured 30 and size falls back to 20. In the answer
         // a text is an object: the region counts because Valid is true, whereas the description
         // lacks Valid and is dropped, hence (none). The failure is explained under "description"
         // instead of "reason".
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
    // The rows share the checks below, so the name tells which operation failed.
    SCOPED_TRACE(row.Name);
    backEnd.On(row.Route, Http(200, row.Answer));
    row.Call();
    // Taken before the failing call, so that the lines of the two calls stay apart.
    const Lines succeeded = Story();
    // A request without a body is read as an empty object, since an empty text is not JSON.
    const Base::Json body =
        Base::ParseJson(backEnd.Requests().back().Body.empty() ? "{}" : backEnd.Requests().back().Body);
    // The id of a new clan is not known beforehand, so it is taken from the body that was sent.
    // Request, event and callback must then all show that same id. Creation is the one row that
    // sends "publicID"; in the others there is no placeholder to fill.
    const std::string id = body.contains("publicID") ? body["publicID"].get<std::string>() : "";
    EXPECT_EQ(LastRequest(), Replaced(row.Request, "{id}", id));
    // The sizes are checked apart and the loop stops at the shorter list, so a missing or extra
    // line is reported without reading past the end of either.
    EXPECT_EQ(succeeded.size(), row.Succeeded.size());
    for (std::size_t index = 0; index < std::min(succeeded.size(), row.Succeeded.size()); ++index) {
      EXPECT_EQ(succeeded[index], Replaced(row.Succeeded[index], "{id}", id));
    }

    // Scripts the same route anew, so the second call meets the failure.
    backEnd.On(row.Route, row.Failure);
    row.Call();
    // No failure line contains the placeholder, so the lists can be compared directly.
    EXPECT_EQ(Story(), row.Failed);
  }
}

using ClansTypesTest = EngineTest;

TEST_F(ClansTypesTest, ABuilderMakesANewPublicClanEachTime) {
  ClanBuilder builder("Bees");
  // Build without an argument makes an id, and making a second clan from the same builder must not
  // reuse it.
  const Clan first = builder.Build();
  const Clan second = builder.WithRegion("eu").Build();
  EXPECT_NE(first.Id, second.Id);
  // The shape of a random UUID, version 4: the third group starts with 4 and the fourth with 8, 9,
  // a or b.
  EXPECT_THAT(*first.Id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  // The builder and the direct way must agree once the id is the same.
  EXPECT_EQ(Describe(first), Describe(Clan::WithIdentifier(first.Id, "Bees", PrivacySettings::Public, {}, {}, {})));
  // The id differs from run to run and is cut off, so the expected text starts with the space
  // behind it. The owner's texts are empty, not absent, and the limit is 0, because no service has
  // filled it in.
  EXPECT_EQ(Describe(first).substr(first.Id->size()),
            " Bees Public members=0 owner=/ max=0 (none) (none) (none) roster=[]");
  // An id that is passed in is taken as it is.
  EXPECT_EQ(builder.WithPrivacySettings(PrivacySettings::Private).Build("mine").Id, "mine");
  // A default clan differs from a built one in what is absent: name, owner and roster print (none)
  // instead of a text, nothing and [].
  EXPECT_EQ(Describe(Clan()),
            "(none) (none) Public members=0 owner=(none)/(none) max=0 (none) (none) (none) roster=(none)");
}

TEST_F(ClansTypesTest, PrivacyIsPublicOnlyWithBothFlags) {
  using namespace ClansUtils;
  // Two flags map to two settings, so the way back is not exact: (false, true) becomes Private,
  // and Private gives (true, false).
  EXPECT_EQ(EncodeIntoPrivacySettings(true, true), PrivacySettings::Public);
  EXPECT_EQ(EncodeIntoPrivacySettings(true, false), PrivacySettings::Private);
  EXPECT_EQ(EncodeIntoPrivacySettings(false, true), PrivacySettings::Private);
  const auto flags = [](PrivacySettings privacy) {
    const auto decoded = DecodePrivacySettings(privacy);
    return std::pair(decoded.AllowApplication, decoded.AutoJoin);
  };
  EXPECT_EQ(flags(PrivacySettings::Public), std::pair(true, true));
  EXPECT_EQ(flags(PrivacySettings::Private), std::pair(true, false));
  // 5 is not one of the named settings; it sets neither flag, which leaves such a clan closed to
  // applications.
  EXPECT_EQ(flags(static_cast<PrivacySettings>(5)), std::pair(false, false));
  EXPECT_EQ((ClanError{ClanErrorType::Forbidden, "Clan has invalid identifier"}.ToString()),
            "Forbidden: Clan has invalid identifier");
  // A type without a name prints its number, so the message still gets through.
  EXPECT_EQ((ClanError{static_cast<ClanErrorType>(42), "why"}.ToString()), "42: why");
}

// The id is written out here and has to stay equal to AccountId, under which the SDK signs in. The
// clan lists are merged, so c1 appears once although the player both belongs to it and owns it.
const std::string PlayerSynced =
    Event("PlayerSyncSucceeded",
          "playerId=11111111-2222-4333-8444-555555555555 placement=~ clanIds=c1,c2,c3 clanNames=One,Two,Three");

TEST_F(ClansTest, TheStartWaitsForTheAccountAndThenSynchronizesThePlayerOnce) {
  // The account request stays open, which holds the start at the point where no player is known
  // yet.
  backEnd.On("POST /accounts", NoAnswerYet());
  Start(ClansBuilder());
  // The service counts as enabled as soon as the SDK is initialized, before it has sent anything
  // of its own.
  EXPECT_THAT(enabledServices, EndsWith(";Clans"));
  EXPECT_EQ(ClanRequests(), 0);
  // The public interface is cast to the class behind it, so that Initialize can be called a second
  // time by hand.
  auto& center = static_cast<ClansCenter&>(*Services().Clans);
  // The first request to initialize is still waiting for the account. This one must be refused, or
  // the answer below would start the clans twice.
  center.Initialize(options, Services().Analytics, Services().Identification, Services().NetworkClient,
                    Services().Account);
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre(HasSubstr("Ignoring request to initialize Clans because it was already requested before")));

  // The answer signs the player in and sets the waiting start going.
  backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
  // One synchronization, and its event comes before the app hears that the clans have started.
  EXPECT_THAT(Story(), ElementsAre(PlayerSynced, "started"));
  EXPECT_TRUE(center.IsInitialized());
  EXPECT_THAT(console.TakeLines(), Contains(HasSubstr("Clans service was successfully initialized")));
  Lines requests;
  for (const auto& request : backEnd.Requests())
    requests.push_back(fmt::format("{} {} {}", request.Method, request.Url, request.Body));
  // Other modules send requests too, so these three are looked for among all of them. The player
  // is registered with the account id as the name and empty metadata.
  EXPECT_THAT(
      requests,
      IsSupersetOf({fmt::format("GET {} ", Origin),
                    fmt::format(R"(PUT {}/players/{} {{"name":"{}","metadata":{{}}}})", Origin, AccountId, AccountId),
                    fmt::format("GET {}/players/{} ", Origin, AccountId)}));
  // The subset check above would allow repeats; the count rules them out.
  EXPECT_EQ(ClanRequests(), 3);

  // Only the first authentication starts it; a refused second start changes nothing.
  center.Initialize(options, Services().Analytics, Services().Identification, Services().NetworkClient,
                    Services().Account);
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Ignoring request to initialize Clans")));
  // Raises the sign-in again by hand. A start that listened for longer than the first one would
  // send its three requests again.
  Services().Account->OnAuthenticated().Raise();
  EXPECT_THAT(Story(), IsEmpty());
  EXPECT_EQ(ClanRequests(), 3);
}

TEST_F(ClansTest, ACenterStartsAtOnceWhenTheAccountIsAuthenticated) {
  Open();
  // A second center on the running SDK's services. The account is already signed in, so no event
  // is going to come and Initialize has to begin by itself.
  const auto center = std::make_shared<ClansCenter>(Services().Threading, Services().Identification, Services().Logger);
  // The center of the SDK has already sent its own requests, so the new ones are counted from
  // here.
  const std::size_t before = ClanRequests();
  center->Initialize(options, Services().Analytics, Services().Identification, Services().NetworkClient,
                     Services().Account);
  EXPECT_THAT(Story(), ElementsAre(PlayerSynced, "started"));
  // The configuration, the registration and the reading of the player, as in an ordinary start.
  EXPECT_EQ(ClanRequests(), before + 3);
  EXPECT_TRUE(center->IsInitialized());
}

TEST_F(ClansTest, AFailedStartReportsItsFirstFailureAndTheOperationsStillWork) {
  const std::string player = PlayerAnswer();
  // The app's callback and the console get this text between the type and the reason; the event
  // gets the reason alone.
  const std::string wrapped =
      "failed initializing clans from backend service. Please, check your internet connection, required for "
      "initializing Clans: ";
  // Each case has the answer to the configuration, the answer to the reading of the player, and
  // the error the app sees. In the first the player's answer is good, yet the configuration's
  // failure is the one reported. For the 401 the body's reason gives way to a fixed text, and a
  // 200 that denies success counts as a failure too.
  const std::vector<std::tuple<Engine::WebResponse, Engine::WebResponse, std::string>> cases{
      {Http(500, R"({"reason": "Game was not found"})"), Http(200, player),
       "AppNotFound: " + wrapped + "Game was not found"},
      {Http(200, Config), Http(401, R"({"reason": "player was not found"})"),
       "Forbidden: " + wrapped + "Unauthorized request to Clans service"},
      {Http(200, Config), Http(200, R"({"success": false})"),
       "ServerError: " + wrapped + "An unknown error happened when making a request"},
      {Http(200, Config), Offline(),
       "ServerError: " + wrapped + "Deserialization exception for request to Clans service"},
  };
  for (const auto& [config, answer, error] : cases) {
    SCOPED_TRACE(error);
    Reopen(config, answer);
    // Takes the wrapping out to get the event's text: from "AppNotFound: failed initializing ...
    // Clans: Game was not found" it makes "AppNotFound: Game was not found".
    const std::string reason =
        error.substr(0, error.find(':')) + ": " + error.substr(error.find(wrapped) + wrapped.size());
    // The lists are empty because no player was read, and the event again precedes the callback.
    EXPECT_THAT(
        Story(),
        ElementsAre(Event("PlayerSyncFailed",
                          fmt::format("playerId={} placement=~ clanIds= clanNames= error=Error {}", AccountId, reason)),
                    "not started: " + error));
    EXPECT_FALSE(static_cast<ClansCenter&>(*Services().Clans).IsInitialized());
    EXPECT_THAT(console.TakeErrors(),
                Contains(StartsWith("Failed to initialize the Clans service because the clans service could not "
                                    "create/retrieve player: " +
                                    error)));
  }

  // The configuration never came, so there is no member limit and no level.
  Reopen(Http(404), Http(200, player));
  // The matchers are loose here, as the cases above have checked the texts of a failed start.
  EXPECT_THAT(Story(), ElementsAre(StartsWith("Clans:PlayerSyncFailed"), StartsWith("not started")));
  console.TakeErrors();
  backEnd.On(fmt::format("GET {}/clans/c1", Games),
             Http(200, R"({"success": true, "publicID": "c1", "owner": {"publicID": "o1"},
                           "roster": [{"level": "officer", "player": {"publicID": "p2"}}]})"));
  // Sent although the start failed. With the configuration the same officer has level 2 and the
  // clan a limit of 30.
  platform->Clans()->GetClanById("c1", Record<Clan>(), Failed());
  EXPECT_THAT(Story(),
              ElementsAre(HasSubstr("max=0 (none) (none) (none) roster=[Owner:0:o1:(none):(none); officer:0:p2")));
}

TEST_F(ClansTest, WithoutAnAuthenticatedAccountThePlayerIsNeverSynchronized) {
  // Without an account the sign-in does not happen, so the start neither succeeds nor fails: no
  // request, no event and no callback.
  backEnd.On("POST /accounts", Http(500));
  Start(ClansBuilder());
  EXPECT_EQ(ClanRequests(), 0);
  EXPECT_THAT(Story(), IsEmpty());
  backEnd.On(fmt::format("GET {}/players/u9", Games), Http(200, R"({"success": true})"));
  // An operation does not wait for the start. The answer has no list of memberships, which reads
  // as an empty one.
  platform->Clans()->GetPlayerMemberships("u9", Record<std::vector<ClanMembership>>(), Failed());
  EXPECT_THAT(Story(), ElementsAre("[]"));
}

TEST_F(ClansTest, AFailedAnswerIsMappedByItsStatusItsBodyAndThePhrasesOfItsReason) {
  Open();
  // Puts the text into the JSON as it is, so it must not contain quotes or backslashes.
  const auto reason = [](const std::string& text) { return fmt::format(R"({{"reason": "{}"}})", text); };
  // Several rules meet here, and their order shows. 401 is Forbidden with a fixed text whatever
  // the reason says, and 400 is InvalidInputData even if the clan was not found. Otherwise phrases
  // decide: when game and clan are both named, the game wins and gives AppNotFound. A missing,
  // null or numeric reason becomes "Unknown reason", while an empty one stays empty. A body that
  // can't be read, or no answer at all, is a deserialization failure.
  const std::vector<std::pair<Engine::WebResponse, std::string>> cases{
      {Http(200, R"({"success": false, "reason": "Clan was not found"})"),
       "ServerError: An unknown error happened when making a request"},
      {Http(401, reason("Clan was not found")), "Forbidden: Unauthorized request to Clans service"},
      {Http(400, reason("clan was not found")), "InvalidInputData: clan was not found"},
      {Http(404, reason("A search term was not provided to find a clan")),
       "InvalidInputData: A search term was not provided to find a clan"},
      {Http(403, reason("Player doesn't own clan c1")), "Forbidden: Player doesn't own clan c1"},
      {Http(404, reason("Game was not found, and clan was not found")),
       "AppNotFound: Game was not found, and clan was not found"},
      {Http(404, reason("Player was not found")), "UserNotFound: Player was not found"},
      {Http(404, reason("Membership was not found")), "MembershipNotFound: Membership was not found"},
      {Http(409, reason("Player reached max clans")), "MaxClansReached: Player reached max clans"},
      {Http(409, reason("Clan reached max members")), "MaxMembersReached: Clan reached max members"},
      {Http(500, reason("Text Index Required")), "AppNotFound: Text Index Required"},
      {Http(503, reason("text index required")), "ServerError: text index required"},
      {Http(403, reason("Cannot delete membership for player u2")),
       "Forbidden: Cannot delete membership for player u2"},
      {Http(409, reason("Cannot promote member that is already level 3")),
       "MaxLevelReached: Cannot promote member that is already level 3"},
      {Http(409, reason("Cannot demote member that is already level 0")),
       "MinLevelReached: Cannot demote member that is already level 0"},
      {Http(409, reason("Cannot deny membership that was already approved or denied")),
       "AlreadyProcessed: Cannot deny membership that was already approved or denied"},
      {Http(409, reason("Cannot approve membership that was already approved or denied")),
       "AlreadyProcessed: Cannot approve membership that was already approved or denied"},
      {Http(403, reason("Cannot deny membership for player u2")), "Forbidden: Cannot deny membership for player u2"},
      {Http(403, reason("Cannot approve membership for player u2")),
       "Forbidden: Cannot approve membership for player u2"},
      {Http(409, "{}"), "ServerError: Unknown reason"},
      {Http(404, reason("")), "ServerError: "},
      // The answer's own record has a text there.
      {Http(404, R"({"reason": {"text": "clan was not found"}})"),
       "ServerError: Deserialization exception for request to Clans service"},
      {Http(404, R"({"reason": 404})"), "ServerError: Unknown reason"},
      {Http(404, R"({"reason": null})"), "ServerError: Unknown reason"},
      {Http(404), "ServerError: Deserialization exception for request to Clans service"},
      {Http(500, "<html>"), "ServerError: Deserialization exception for request to Clans service"},
      {Offline(), "ServerError: Deserialization exception for request to Clans service"},
      {TimedOut(), "ServerError: Deserialization exception for request to Clans service"},
      // A clan without its owner can't be read.
      {Http(200, R"({"success": true, "publicID": "c1"})"),
       "ServerError: An unknown error happened when making a request"},
      // The body, not the status, tells whether the service did it.
      {Http(500, R"({"success": true, "publicID": "c1", "owner": {"publicID": "o1"}})"),
       "c1 (none) Private members=0 owner=o1/(none) max=30 (none) (none) (none) roster=[Owner:0:o1:(none):(none)]"},
  };
  for (const auto& [answer, outcome] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(fmt::format("GET {}/clans/c1", Games), answer);
    // All cases use the same operation, so a difference in outcome comes from the answer alone.
    Center().GetClanById("c1", Record<Clan>(), Failed());
    // Reading sends no event, so the callback's line must be the only one.
    EXPECT_THAT(Story(), ElementsAre(outcome));
  }
}

TEST_F(ClansTest, ARecommendationIsAskedOfItsOwnServiceWithoutThePlayersToken) {
  Open();
  const auto recommend = [this](ClanRecommendationFilter filter) {
    Center().GetClanRecommendation(filter, Record<std::vector<ClanSummary>>(), Failed());
    const Lines outcome = Story();
    // An empty story means that no callback came; the text makes that visible, where front() would
    // need a line to exist.
    return outcome.empty() ? "nothing" : outcome.front();
  };
  backEnd.On(RecommendRoute, Http(200, R"({"clans": []})"));
  // A positive size is sent as given, so 5 stays 5. Left out or negative, as -1, it becomes 20. An
  // empty region is left out of the body just like an absent one, and 30 comes from the
  // configuration.
  for (const auto& [filter, body] : std::vector<std::pair<ClanRecommendationFilter, std::string>>{
           {{.MaxResults = 5}, R"({"clanMaxPlayers":30,"size":5})"},
           {{.Region = "", .MaxResults = -1}, R"({"clanMaxPlayers":30,"size":20})"},
           {{.Region = "eu", .Description = "calm"},
            R"({"clanMaxPlayers":30,"region":"eu","description":"calm","size":20})"}}) {
    EXPECT_EQ(recommend(filter), "[]");
    EXPECT_EQ(backEnd.Requests().back().Body, body);
  }
  // This host gets neither the player's token nor the tenant, which is in its URL already.
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), std::nullopt);
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Tenant-Id"), std::nullopt);

  // The status alone decides the type here: 404 is AppNotFound, 400 InvalidInputData, 401
  // Forbidden and 502 ServerError. The message is the reason if that is a text. Otherwise a 404
  // falls back to the description, but a 400 does not and says "Unknown reason". Success needs
  // both status 200 and a list: 201 with a list fails, and so does 200 without one.
  const std::vector<std::pair<Engine::WebResponse, std::string>> cases{
      {Http(404, R"({"description": "no such game"})"), "AppNotFound: no such game"},
      {Http(400, R"({"description": "bad size"})"), "InvalidInputData: Unknown reason"},
      {Http(400, R"({"reason": "bad size"})"), "InvalidInputData: bad size"},
      {Http(502, "{}"), "ServerError: Unknown reason"},
      {Http(404, R"({"description": ["no such game"]})"), "AppNotFound: Unknown reason"},
      {Http(400, R"({"reason": {"why": "size"}})"), "InvalidInputData: Unknown reason"},
      {Http(404, R"({"reason": ["size"], "description": "no such game"})"), "AppNotFound: no such game"},
      {Http(401, R"({"description": "no"})"), "Forbidden: Unauthorized request to Clans service"},
      {Http(201, R"({"clans": []})"), "ServerError: An unknown error happened when making a request"},
      {Http(200, "<html>"), "ServerError: An unknown error happened when making a request"},
      {Http(200), "ServerError: An unknown error happened when making a request"},
      // A recommendation is there for its list.
      {Http(200, "{}"), "ServerError: An unknown error happened when making a request"},
      {Http(200, R"({"clans": null, "isNewStrategy": true})"),
       "ServerError: An unknown error happened when making a request"},
      {Offline(), "ServerError: Deserialization exception for request to Clans service"},
  };
  for (const auto& [answer, outcome] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(RecommendRoute, answer);
    EXPECT_EQ(recommend({}), outcome);
  }

  // The clan service is trusted with it.
  backEnd.On(fmt::format("GET {}/clans/search", Games), Http(200, Succeeded));
  // Without a name the URL has no query at all. The answer has no list either, which a search
  // reads as no clans, unlike a recommendation.
  Center().SearchClans({}, Record<std::vector<ClanSummary>>(), Failed());
  EXPECT_THAT(Story(), ElementsAre("[]"));
  EXPECT_EQ(backEnd.Requests().back().Url, fmt::format("{}/clans/search", Origin));
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);
}

TEST_F(ClansTest, HostileIdsAndTermsStayInTheirSegmentAndQuery) {
  Open();
  // Taken after the start, whose own requests would otherwise be mistaken for one sent by the
  // calls below.
  const std::size_t before = backEnd.Requests().size();
  // Gives the URL of the latest request after everything has settled.
  const auto sent = [&] {
    Settle();
    return backEnd.Requests().size() == before ? "no request" : backEnd.Requests().back().Url;
  };
  Center().GetClanById("../../players/x?y=1#z", Record<Clan>(), Failed());
  // The slashes, the question mark, the equals sign and the hash are escaped, so the whole id
  // stays one path segment. Unescaped it would lead to a player's route, with a query behind it.
  EXPECT_EQ(sent(), fmt::format("{}/clans/..%2F..%2Fplayers%2Fx%3Fy%3D1%23z", Origin));
  Center().GetPlayerMemberships("u/../../games", Record<std::vector<ClanMembership>>(), Failed());
  EXPECT_EQ(sent(), fmt::format("{}/players/u%2F..%2F..%2Fgames", Origin));
  Center().SearchClans({.Name = "a&term=b c#d"}, Record<std::vector<ClanSummary>>(), Failed());
  // The ampersand and the equals sign are escaped too, so there is one term and not a second one
  // that replaces it. The space becomes %20.
  EXPECT_EQ(sent(), fmt::format("{}/clans/search?term=a%26term%3Db%20c%23d", Origin));
  // The outcomes of these calls don't matter here, and left in place they would mix with the lines
  // checked at the end.
  story.clear();

  const std::size_t sentSoFar = backEnd.Requests().size();
  // Escaping does not help with these two: dots are ordinary characters in a URL, but a segment
  // made of one or two of them means a step within the path. They are refused before a request is
  // made.
  for (const char* id : {"..", "."}) {
    Center().GetClanById(id, Record<Clan>(), Failed());
    Center().JoinClan(id, "member", {}, Record<JoinClanResult>(), Failed());
  }
  EXPECT_EQ(backEnd.Requests().size(), sentSoFar);
  // Joining reports its failed event as well as the error, reading just the error, so both kinds
  // of line are allowed.
  EXPECT_THAT(Story(), Each(AnyOf(StartsWith("Clans:MembershipRequestedFailed"),
                                  "ServerError: Deserialization exception for request to Clans service")));
}

TEST_F(ClansTest, AnEmptyClanIdIsRefusedWithoutARequest) {
  Open();
  const std::size_t before = backEnd.Requests().size();
  // An absent id is refused in the same way as an empty one. The first call below passes a default
  // clan, whose event therefore shows clanId=(none), while the others show an empty clanId.
  const std::string refused = "Forbidden: Clan has invalid identifier";
  // Leaving, too, is refused before the player's clans are consulted: there is a single failed
  // event and none about ownership.
  const std::string error = "error=Error Forbidden: Clan has invalid identifier";
  /// The failure's event first, for the operations that change something.
  const std::vector<std::pair<std::function<void()>, std::string>> calls{
      {[&] { Center().UpdateClan(Clan(), Done(), Failed()); },
       Event("ClanUpdatedFailed", "clanId=~ clanName=~ ownerId=~ privacySettings=Public placement=~ " + error)},
      {[&] { Center().GetClanById("", Record<Clan>(), Failed()); }, ""},
      {[&] { Center().JoinClan("", {}, {}, Record<JoinClanResult>(), Failed()); },
       Event(
           "MembershipRequestedFailed",
           fmt::format("clanId= clanName=~ playerId={} membershipLevel=~ message=~ {} placement=~", AccountId, error))},
      {[&] { Center().LeaveClan("", Done(), Failed()); },
       Event("MemberLeftClanFailed", fmt::format("clanId= clanName=~ playerId={} {} placement=~", AccountId, error))},
      {[&] { Center().RemoveMember("", "u2", Done(), Failed()); },
       Event("MemberRemovedFailed",
             fmt::format("clanId= clanName=~ playerId=u2 requesterId={} {} placement=~", AccountId, error))},
      {[&] { Center().PromoteMember("", "u2", Done(), Failed()); },
       Event("MemberPromotedFailed",
             fmt::format("clanId= clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ {} placement=~",
                         AccountId, error))},
      {[&] { Center().DemoteMember("", "u2", Done(), Failed()); },
       Event("MemberDemotedFailed",
             fmt::format("clanId= clanName=~ playerId=u2 requesterId={} currentLevel=~ previousLevel=~ {} placement=~",
                         AccountId, error))},
      {[&] { Center().TransferOwnership("", "u2", Done(), Failed()); },
       Event("ClanOwnershipTransferredFailed",
             fmt::format("clanId= clanName=~ currentOwnerId=u2 previousOwnerId={} {} placement=~", AccountId, error))},
      {[&] { Center().ApproveMembership("", "u2", Done(), Failed()); },
       Event("MembershipApprovedFailed",
             fmt::format("clanId= clanName=~ playerId=u2 requesterId={} {} placement=~", AccountId, error))},
      {[&] { Center().DenyMembership("", "u2", Done(), Failed()); },
       Event("MembershipDeniedFailed",
             fmt::format("clanId= clanName=~ playerId=u2 requesterId={} {} placement=~", AccountId, error))},
      {[&] { Center().GetClanMembershipRequests("", Record<std::vector<ClanMembershipRequest>>(), Failed()); }, ""},
  };
  for (const auto& [call, event] : calls) {
    SCOPED_TRACE(event);
    call();
    // An empty event text marks an operation that only reads, for which the callback's line must
    // stand alone.
    EXPECT_EQ(Story(), event.empty() ? Lines{refused} : (Lines{event, refused}));
  }
  // Counted once for the whole table: none of the calls may have reached the network.
  EXPECT_EQ(backEnd.Requests().size(), before);

  // Nobody needs to listen, and the event is still sent.
  Center().PromoteMember("", "u2", {}, {});
  Center().GetClanById("", {}, {});
  // Of the two calls the promotion changes something and sends its event; the reading has nothing
  // left to show without a callback.
  EXPECT_THAT(Story(), ElementsAre(StartsWith("Clans:MemberPromotedFailed")));
}

TEST_F(ClansTest, WithoutAnswerListenersOrAnalyticsEveryOperationStillCompletes) {
  Start(ClansBuilder(/*withAnalytics=*/false));
  // With analytics the synchronization event would come first, as in the other starts.
  EXPECT_THAT(Story(), ElementsAre("started"));
  // Neither answer carries details. The created clan is put together from what was sent, the
  // player's id and the configuration.
  backEnd.On(fmt::format("POST {}/clans", Games), Http(200, Succeeded));
  backEnd.On(fmt::format("POST {}/clans/c3/leave", Games), Http(200, Succeeded));
  Center().CreateClan(ClanBuilder("Bees").Build(), Record<Clan>(), Failed());
  Center().LeaveClan("c3", Done(), Failed());
  // The match begins behind the id, which is not known beforehand. The clan was built without an
  // owner or a limit and comes back with the player and 30. The lines follow the order of the
  // calls.
  EXPECT_THAT(Story(), ElementsAre(HasSubstr(" Bees Public members=0 owner=" + AccountId + "/ max=30"), "done"));
  // With neither callbacks nor analytics there is nobody to tell, and the answers must still be
  // taken in without trouble.
  Center().CreateClan(ClanBuilder("Bees").Build(), {}, {});
  Center().LeaveClan("c3", {}, {});
  EXPECT_THAT(Story(), IsEmpty());
}

TEST_F(ClansTest, AnAnswerThatComesAfterTheSdkIsDroppedIsStillDelivered) {
  Open();
  const std::string route = fmt::format("POST {}/clans/c1/transfer-ownership", Games);
  // Leaves the request open, so the SDK can be taken down while the answer is awaited.
  backEnd.On(route, NoAnswerYet());
  Center().TransferOwnership("c1", "u2", Done(), Failed());
  // Lets the request go out first; the later Answer needs one that is waiting.
  Settle();
  platform->Dispose();
  // The test gives up its own hold on the SDK. Whatever the answer still needs must be kept alive
  // by the waiting operation itself, while the callbacks write to the fixture, which is still
  // there.
  platform.reset();
  backEnd.Answer(route, Http(200, Succeeded));
  // Both the event and the callback still come, and in the usual order.
  EXPECT_THAT(Story(), ElementsAre(StartsWith("Clans:ClanOwnershipTransferredSucceeded"), "done"));
}

TEST(ClansEncoderTest, APlayerHasEveryKindOfClanAndEachClansFirstMembership) {
  namespace Models = Corvana::Platform::Clans::API::Models;
  // c1 has two memberships, officer before member, and c4 is not approved. The answer names
  // approved clans only and leaves out the other kinds.
  const auto answer = Base::FromJsonText<Models::RetrievePlayerResponse>(R"({"publicID": "u9",
      "clans": {"approved": [{"publicID": "c1", "name": "One"}]},
      "memberships": [{"approved": true, "level": "officer", "clan": {"publicID": "c1", "membershipCount": 3}},
                      {"level": "rookie", "clan": {"publicID": "c4"}},
                      {"approved": true, "level": "member", "clan": {"publicID": "c1"}}]})");
  // The player's fields are filled by position, so their order here has to follow the model's
  // declaration.
  const Models::Player player{answer.PublicID,  answer.Name,  answer.Metadata,   answer.CreatedAt,
                              answer.UpdatedAt, answer.Clans, answer.Memberships};
  const ClansPlayer entity = Corvana::Platform::Clans::Encoders::ClansEncoder::ToEntity(player);
  ASSERT_TRUE(entity.Clans);
  // Every kind of clan gets an entry, those missing from the answer with an empty list, so at()
  // finds a kind such as Banned without throwing.
  EXPECT_EQ(entity.Clans->size(), 6);
  EXPECT_THAT(entity.Clans->at(ClanType::Approved), ElementsAre(PlayerClanInfo{"One", "c1"}));
  EXPECT_THAT(entity.Clans->at(ClanType::Banned), IsEmpty());
  ASSERT_TRUE(entity.Memberships);
  // Two from three entries: memberships are kept by clan id, and the second one for c1 neither
  // adds an entry nor replaces officer with member.
  EXPECT_EQ(entity.Memberships->size(), 2);
  EXPECT_EQ(entity.Memberships->Find("c1")->MembershipLevel, "officer");
  EXPECT_EQ(entity.Memberships->Find("c4")->MembershipLevel, "rookie");
}

}  // namespace
}  // namespace Testing
