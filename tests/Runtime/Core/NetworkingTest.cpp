/*
 * Drives the network client, cloud save and player profiles of a started SDK, and checks both the
 * requests that reach a recording back end and the answers that callers get. A test sets up
 * answers with backEnd.On, makes its calls, and lets Settle or RunFor run the pending work before
 * it reads the results. Statuses and errors gather in the fixture's vectors in order of arrival.
 * One test uses two loopback servers behind a curl transport instead, because it depends on the
 * real connection.
 */
#include <thread>

#include "API/CloudSave/IPlatformCloudSave.h"
#include "API/PlayerProfile/IPlayerProfileManager.h"
#include "engine/loop/MainThread.h"
#include "server/protos/authenticate_args.pb.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

class NetworkingTest : public SdkTest {
 protected:
  static inline const std::string Url = "https://wallet.corvana.invalid/x";

  // The start leaves one request at the back end before a test body runs, so tests that count
  // requests allow for it or take a count beforehand.
  NetworkingTest() { Start(); }
  void Send(NetworkRequest request) {
    // The status is kept whether or not the body decodes as int. The callback holds this, so the
    // fixture has to outlive the answer.
    platform->NetworkClient().SendRequest<int>(std::move(request),
                                               [this](auto& response) { statuses.push_back(response.StatusCode); });
  }

  std::vector<int> statuses;
  std::vector<CloudSaveError> errors;
};

TEST_F(NetworkingTest, QueriesAreEncodedAndPlatformHeadersCannotBeReplaced) {
  Send({.Method = HTTPMethod::Get,
        .Url = Url + "?old",
        .QueryParams = {{"a", "x"}, {"b&", "1=é:@"}, {"A", "y"}},
        .Headers = {{"Corvana-Platform-Player-Id", "me"}}});
  // QueryParams replace the query already in the URL. The keys a and A count as one, so their
  // values are joined as "x, y" with the space as %20. In the other value = is encoded and é
  // becomes its two UTF-8 bytes, while : and @ stay.
  EXPECT_EQ(backEnd.Requests().back().Url, Url + "?b%26=1%3D%C3%A9:@&a=x,%20y");
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Id"), AccountId);
  EXPECT_EQ(*phone->PlatformHeaders->Get().Find("Corvana-Platform-Player-Token"), Token);
}

TEST_F(NetworkingTest, EachValueOfAPlatformHeaderThatACallerSetsIsWarnedOf) {
  std::ignore = console.TakeWarnings();
  Send({.Method = HTTPMethod::Get,
        .Url = Url,
        .Headers = {{"Corvana-Platform-Tenant-Id", "a"}, {"corvana-platform-tenant-id", "b"}, {"Other", "c"}}});
  // Header names are compared without regard to case, so both spellings are warned of, one line
  // per value, under the platform's own spelling. Other is no platform header and gives no line.
  EXPECT_THAT(console.TakeWarnings(),
              ElementsAre(HasSubstr("[Networking] Platform default header 'Corvana-Platform-Tenant-Id' cannot be "
                                    "overwritten."),
                          HasSubstr("'Corvana-Platform-Tenant-Id' cannot be overwritten.")));
}

TEST_F(NetworkingTest, ThePlatformHeadersGoToAPlatformHostOnlyOverHttps) {
  const LoopbackServer secure([](const auto&) { return AccountAnswer(AccountId, Token); });
  const LoopbackServer plain([](const auto&) { return Http(200, "1"); }, LoopbackServer::Protocol::Http);
  Engine::CurlOptions options = secure.ClientOptions();
  // The host name does not resolve, so port 443 is led to the HTTPS server and port 80 to the
  // plain one. The scheme of a URL then decides which server records the request.
  options.ConnectTo = {secure.ConnectFrom(443), plain.ConnectFrom(80)};
  Restart(Engine::MakeCurlTransport(options));
  bool isAuthenticated = false;
  Start(NewBuilder().WithAuthenticationResultHandler([&](auto&, auto& result) { isAuthenticated = !result.Error; }));
  ASSERT_TRUE(WaitUntil([&] { return isAuthenticated; }));

  for (const std::string scheme : {"https", "http"}) {
    Send({.Method = HTTPMethod::Post, .Url = scheme + "://wallet.corvana.invalid/x", .Body = 1});
    // The size is taken after Send returns, so the wait counts on the callback running later and
    // not inside Send.
    ASSERT_TRUE(WaitUntil([&, before = statuses.size()] { return statuses.size() > before; }));
  }
  const auto sent = secure.Requests();
  const auto overHttps = std::ranges::find(sent, "https://wallet.corvana.invalid/x", &Engine::WebRequest::Url);
  ASSERT_NE(overHttps, sent.end());
  EXPECT_EQ(overHttps->Headers.Get("Corvana-Platform-Player-Token"), Token);
  ASSERT_THAT(plain.Requests(), SizeIs(1));
  EXPECT_EQ(plain.Requests()[0].Url, "http://wallet.corvana.invalid/x");
  EXPECT_EQ(plain.Requests()[0].Body, "1");
  EXPECT_THAT(plain.Requests()[0].Headers.Fields(), Each(Pair(Not(StartsWith("Corvana")), _)));
}

TEST_F(NetworkingTest, ARequestThatCannotBeBuiltAnswersOnce) {
  // Four ways to fail before sending: no method, a GET with a body, text that is no URL, and a dot
  // segment. The single request counted below is the fixture's start.
  Send({.Url = Url});
  Send({.Method = HTTPMethod::Get, .Url = Url, .Body = 1});
  Send({.Method = HTTPMethod::Get, .Url = "no url"});
  Send({.Method = HTTPMethod::Get, .Url = Url + "/../y"});
  Settle();
  EXPECT_THAT(statuses, ElementsAre(-1, -1, -1, -1));
  EXPECT_THAT(backEnd.Requests(), SizeIs(1));
}

TEST_F(NetworkingTest, ADotSegmentInAnySpellingIsRefusedAndOtherDotsGoOut) {
  // A segment is refused if it is one or two dots once %2e, in either case, is read as a dot.
  // Longer segments such as ..y pass, and so do dots in the query. In /x/%2e%2f the encoded slash
  // belongs to the segment, which is then more than two dots.
  const struct {
    std::string Path;
    bool IsSent;
  } cases[] = {{"/.", false},    {"/x/..", false},   {"/%2E%2e/y", false}, {"/x/.%2E", false}, {"/%2e./y", false},
               {"/x/..y", true}, {"/.well/x", true}, {"/x?a=/../", true},  {"/x/...", true},   {"/x/%2e%2f", true}};
  for (const auto& [path, isSent] : cases) {
    const std::size_t sentBefore = backEnd.Requests().size();
    Send({.Method = HTTPMethod::Get, .Url = "https://wallet.corvana.invalid" + path});
    Settle();
    EXPECT_EQ(backEnd.Requests().size(), sentBefore + (isSent ? 1 : 0)) << path;
  }
}

TEST_F(NetworkingTest, ARequestFromAnotherThreadGoesOutAndIsAnsweredOnTheMainThread) {
  backEnd.On("GET /x", Http(200, "7"));
  IPlatformNetworking& client = platform->NetworkClient();
  const std::size_t sentBefore = backEnd.Requests().size();
  std::vector<bool> onTheMainThread;
  std::jthread([&] {
    client.SendRequest<int>({.Method = HTTPMethod::Get, .Url = Url}, [&](auto& response) {
      statuses.push_back(*response.Data);
      onTheMainThread.push_back(Engine::MainThread::IsCurrent());
    });
  }).join();
  // The thread is joined, so the call is over, yet the request is still queued until Settle lets
  // the main thread work.
  EXPECT_THAT(backEnd.Requests(), SizeIs(sentBefore)) << "only the main thread sends";
  Settle();
  EXPECT_THAT(backEnd.Requests(), SizeIs(sentBefore + 1));
  EXPECT_THAT(statuses, ElementsAre(7));
  EXPECT_THAT(onTheMainThread, ElementsAre(true));
}

TEST_F(NetworkingTest, RetriesBackOffAndOutliveTheFacade) {
  // Offline and 503 are tried again, while 404 ends the retries. The third attempt must fall
  // between 5.9 and 6.2 seconds, which bounds the waits from both sides.
  backEnd.On("GET /x", Offline(), Http(503), Http(404));
  Send({.Method = HTTPMethod::Get, .Url = Url, .Options = PlatformNetworkingOptions()});
  std::exchange(platform, nullptr)->Dispose();
  RunFor(5.9s);
  EXPECT_THAT(backEnd.RequestsTo("GET /x"), SizeIs(2));
  RunFor(0.3s);
  EXPECT_THAT(statuses, ElementsAre(404));
}

TEST_F(NetworkingTest, ATimeOutIsFinalAndAnsweredWithTheTimeOutsStatus) {
  // The 200 would be taken by a retry; the status and the single request below show that none was
  // made.
  backEnd.On("GET /x", TimedOut(), Http(200, "1"));
  std::vector<std::string> failures;
  platform->NetworkClient().SendRequest<int>(
      {.Method = HTTPMethod::Get, .Url = Url, .Options = PlatformNetworkingOptions()}, [&](auto& response) {
        statuses.push_back(response.StatusCode);
        failures.push_back(response.Error ? response.Error->Message : "no error");
      });
  RunFor(40s);
  EXPECT_THAT(statuses, ElementsAre(static_cast<int>(NetworkError::Timeout)));
  EXPECT_THAT(failures, ElementsAre("ConnectionError"));
  EXPECT_EQ(backEnd.RequestsTo("GET /x").size(), 1U);
}

TEST_F(NetworkingTest, ABackOffOutOfRangeIsClamped) {
  // No answer is set up for this path, so a finished request reports 0. After ten seconds one of
  // the two has run out of attempts and the other still waits, hence a single 0.
  for (const int interval : {-5, 2'000'000'000}) {
    Send({.Method = HTTPMethod::Get, .Url = Url, .Options = PlatformNetworkingOptions{0, interval, 2}});
  }
  RunFor(10s);
  EXPECT_THAT(statuses, ElementsAre(0));
}

TEST_F(NetworkingTest, AMessageIsReadFromItsJsonMapping) {
  EXPECT_EQ(DecodeResponse<protos::AuthenticateArgs>({.RawData = R"({"id":"7"})"}).Data->id(), "7");
  EXPECT_TRUE(DecodeResponse<protos::AuthenticateArgs>({.RawData = R"({"other":1})"}).DeserializationException);
}

TEST_F(NetworkingTest, ADocumentIdIsOneSegmentAndABadAnswerIsAnError) {
  std::vector<Document<int>> documents;
  backEnd.On("GET /documents/a%2Fb", Http(200, R"({"document":{"data":7}})"), Http(200, "<html>"), Http(200, "{}"),
             Http(404));
  // The id .. is refused unsent with -1. The slash in a/b becomes %2F, and the four fetches take
  // the answers in turn: document 7, a body that is no JSON, an object without a document, and a
  // 404.
  for (const auto* id : {"..", "a/b", "a/b", "a/b", "a/b"}) {
    platform->Experimental().CloudSave().FetchDocument<int>(id, Into(documents), Into(errors));
  }
  Settle();
  EXPECT_THAT(documents, ElementsAre(FieldsAre(_, _, 7)));
  EXPECT_THAT(errors, ElementsAre(FieldsAre(-1, _), FieldsAre(200, _), FieldsAre(200, _),
                                  FieldsAre(404, "ProtocolError (404)")));
}

TEST_F(NetworkingTest, AProfileIsKeptWhateverTheServiceSays) {
  backEnd.On("POST /get-public-documents/corvana-platform-player-profile",
             Http(200, R"({"documents":[{"accountId":")" + AccountId + "\"}]}"));
  auto& profiles = platform->Experimental().PlayerProfileManager();
  // Publishing nothing fails with -1. Ann's profile has no answer set up and fails with 0, and the
  // fetch finds an entry without data, which counts as 404. Ann must still be there after the
  // restart.
  profiles.PublishPlayerProfile(std::nullopt, {}, Into(errors));
  profiles.PublishPlayerProfile(PlayerProfile{.Name = "Ann"}, {}, Into(errors));
  EXPECT_THAT(backEnd.Requests().back().Body, HasSubstr(R"("document":{"Name":"Ann","AccountID":")" + AccountId));
  profiles.FetchPlayerProfile({}, Into(errors));
  Settle();
  EXPECT_THAT(errors, ElementsAre(FieldsAre(-1, _), FieldsAre(0, _), FieldsAre(404, "Player Profile not found")));
  Restart();
  Start();
  EXPECT_EQ(platform->Experimental().PlayerProfileManager().PlayerProfile()->Name, "Ann");
}

TEST_F(NetworkingTest, APublishedDocumentIsAcknowledgedOnlyByAnAnswerThatDecodes) {
  std::vector<PublishDocumentResponse> receipts;
  backEnd.On("POST /documents/save", Http(200, R"({"documentId":"save","timestampMilli":5})"), Http(200, "<html>"));
  for (const int level : {7, 8}) {
    platform->Experimental().CloudSave().PublishDocument("save", level, Into(receipts), Into(errors));
  }
  Settle();
  EXPECT_THAT(backEnd.Requests().back().Body, AllOf(HasSubstr(AccountId), EndsWith(R"("document":8})")));
  EXPECT_THAT(receipts, ElementsAre(FieldsAre("save", 5)));
  EXPECT_THAT(errors, ElementsAre(FieldsAre(200, _)));
}

TEST_F(NetworkingTest, OnlyFetchingTheOwnProfileReplacesTheCurrentOne) {
  backEnd.On("POST /get-public-documents/corvana-platform-player-profile",
             Http(200, R"({"documents":[{"data":{"Name":"Ann"},"accountId":")" + AccountId + "\"}]}"));
  auto& profiles = platform->Experimental().PlayerProfileManager();
  std::vector<IPlayerProfileManager::ProfilesByAccount> lists;
  // The list holds the player's own account and still leaves the current profile unset; the same
  // answer fetched through FetchPlayerProfile sets it.
  profiles.FetchPublicPlayerProfiles({AccountId}, Into(lists), {});
  Settle();
  EXPECT_TRUE(lists.at(0).Contains(AccountId));
  EXPECT_FALSE(profiles.PlayerProfile());

  profiles.FetchPlayerProfile({}, {});
  Settle();
  EXPECT_THAT(profiles.PlayerProfile(), Optional(Field(&PlayerProfile::Name, "Ann")));
}

}  // namespace
}  // namespace Corvana::Platform
