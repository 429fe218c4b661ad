/*
 * Sends requests through SecureNetworking and checks both ends: what reaches the back end
 * (address, headers, body) and what the callback gets. Most tests use the scripted back end and
 * run frames until the answer is delivered; the last one goes over a loopback server with the curl
 * transport, and so waits in real time. As any first request also starts trusted time, the helpers
 * leave out the time requests before they count or index.
 */
#include "API/SecureNetworking/SecureNetworking.h"
#include "base/Base64.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {
namespace {

using Corvana::Platform::NameValueCollection;
using Jyv::Modules::SecureNetworking;
using Response = SecureNetworking::Response;
using namespace testing;

constexpr auto Host = "https://config.corvana.invalid";

class SecureNetworkingTest : public EngineTest {
 protected:
  /// Every answer that the callback got, absent ones too.
  std::vector<std::optional<Response>> answers;

  SecureNetworking::Callback Collect() {
    return [this](std::optional<Response> response) { answers.push_back(std::move(response)); };
  }

  /// The one request that went out, and what the callback got.
  std::pair<Engine::WebRequest, std::optional<Response>> Get(const std::string& url, const std::string& path,
                                                             SecureNetworking::Parameters query = std::nullopt) {
    answers.clear();
    // The number of requests so far is the index of the next one, so earlier calls in the same
    // test don't disturb the lookup.
    const std::size_t sent = OwnRequests().size();
    SecureNetworking::Get(url, path, "", "", Collect(), std::move(query));
    RunFrames(2);
    EXPECT_THAT(answers, SizeIs(1));
    const auto requests = OwnRequests();
    // A callback that never came and one that got no response both end up as nullopt here; the
    // size check above tells them apart.
    return {requests.at(sent), answers.empty() ? std::nullopt : answers.front()};
  }

  /// Without those of trusted time.
  std::vector<Engine::WebRequest> OwnRequests() const {
    auto requests = backEnd.Requests();
    // Matched by the start of the host name, so a test that uses an address of this form would
    // lose its own requests here.
    std::erase_if(requests, [](const auto& request) { return request.Url.starts_with("https://time."); });
    return requests;
  }
};

TEST_F(SecureNetworkingTest, JoinsTheUrlThePathAndTheQuery) {
  backEnd.On("GET /config", Http(200));
  // One slash joins address and path, however many meet there. Parameters with an empty value are
  // dropped, and names that differ only in case share the first spelling, so id and ID give
  // id=1&id=2. A query that is present but ends up empty still leaves the question mark, while
  // nullopt leaves none.
  const std::tuple<const char*, const char*, SecureNetworking::Parameters, const char*> cases[] = {
      {Host, "/config", std::nullopt, "https://config.corvana.invalid/config"},
      {"https://config.corvana.invalid/", "config/", std::nullopt, "https://config.corvana.invalid/config/"},
      {Host, "//a//", std::nullopt, "https://config.corvana.invalid/a"},
      {Host, "/config", NameValueCollection{{"region", "US"}, {"adid", ""}, {"lang", "pt BR"}},
       "https://config.corvana.invalid/config?region=US&lang=pt%20BR"},
      {Host, "/config", NameValueCollection{{"id", "1"}, {"ID", "2"}, {"tag[]", "a:b/c~"}},
       "https://config.corvana.invalid/config?id=1&id=2&tag%5B%5D=a%3Ab%2Fc~"},
      {Host, "/config", NameValueCollection{}, "https://config.corvana.invalid/config?"},
      {Host, "/config", NameValueCollection{{"adid", ""}}, "https://config.corvana.invalid/config?"},
  };
  const std::size_t before = OwnRequests().size();
  for (const auto& [url, path, query, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(Get(url, path, query).first.Url, expected);
  }
  EXPECT_EQ(OwnRequests().size(), before + std::size(cases));
}

TEST_F(SecureNetworkingTest, SendsTheBasicAuthorizationOnlyWithBothLoginAndPassword) {
  // Only the last pair is complete. Its password contains a colon, which goes into the encoded
  // text unchanged.
  const std::pair<std::string, std::string> cases[] = {{"user", ""}, {"", "secret"}, {"", ""}, {"user", "s3cr:t"}};
  for (const auto& [login, password] : cases) {
    SecureNetworking::Post(Host, "/track", login, password, R"({"a":1})", nullptr);
  }
  SecureNetworking::Post(Host, "/track", "", "", "", nullptr);
  SecureNetworking::Get(Host, "/config", "", "", nullptr, std::nullopt, NameValueCollection{{"X-Extra", "1"}});
  RunFrames();

  const auto requests = OwnRequests();
  // Fatal, because the checks below index into the list: four posts from the loop, one with an
  // empty body, and the get.
  ASSERT_THAT(requests, SizeIs(6));
  for (int index = 0; index < 3; ++index) EXPECT_EQ(requests[index].Headers.Get("Authorization"), std::nullopt);
  EXPECT_EQ(requests[3].Headers.Get("Authorization"), "Basic " + Base::ToBase64("user:s3cr:t"));
  EXPECT_EQ(requests[3].Method, "POST");
  EXPECT_EQ(requests[3].Body, R"({"a":1})");
  EXPECT_EQ(requests[4].Body, "");
  EXPECT_EQ(requests[5].Method, "GET");
  EXPECT_EQ(requests[5].Headers.Get("X-Extra"), "1");
  for (const auto& request : requests) {
    EXPECT_EQ(request.Headers.Get("Content-Type"), "application/json; charset=UTF-8");
  }
}

TEST_F(SecureNetworkingTest, AnyAnswerThatCameWholeIsAResponse) {
  // Success means 200 to 299, and also 304. The other statuses still give a response with status
  // and body.
  const std::pair<int, bool> cases[] = {{200, true},  {299, true},  {304, true}, {199, false},
                                        {300, false}, {404, false}, {500, false}};
  for (const auto& [status, isSuccess] : cases) {
    SCOPED_TRACE(status);
    backEnd.On("GET /config", Http(status, "body"));
    const auto response = Get(Host, "/config").second;
    ASSERT_TRUE(response);
    EXPECT_EQ(response->StatusCode(), status);
    EXPECT_EQ(response->IsSuccess(), isSuccess);
    EXPECT_EQ(response->Data(), "body");
  }

  // When no answer came at all, the callback still runs once, with nullopt.
  for (const auto& failure : {Offline(), TimedOut()}) {
    backEnd.On("GET /config", failure);
    EXPECT_EQ(Get(Host, "/config").second, std::nullopt);
  }
}

TEST_F(SecureNetworkingTest, TheTextOfABodyIsItsUtf8WithEachBrokenPieceReplaced) {
  // A sequence that breaks off gives one replacement for all its bytes, as E2 82 does. Bytes that
  // can't begin a valid sequence, such as an overlong form, a surrogate or a value past U+10FFFF,
  // are replaced one by one.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"caf\xC3\xA9 \xF0\x9F\x9A\x8C", "caf\xC3\xA9 \xF0\x9F\x9A\x8C"},
      {"a\x80z", "a\uFFFDz"},
      {"\xE2\x82z", "\uFFFDz"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"end\xF0\x9F", "end\uFFFD"},
  };
  for (const auto& [bytes, text] : cases) {
    Response response(200, bytes);
    EXPECT_EQ(response.DataAsText(), text);
    // Read twice because the first call must change neither the text nor the raw bytes.
    EXPECT_EQ(response.DataAsText(), text);
    EXPECT_EQ(response.Data(), bytes);
  }

  Response response(200, "old");
  EXPECT_EQ(response.DataAsText(), "old");
  // Comes after a read on purpose: a text kept from the old data would show up here.
  response.SetData("new");
  EXPECT_EQ(response.DataAsText(), "new");
}

TEST_F(SecureNetworkingTest, AnAddressThatIsNoAbsoluteUriIsRefusedAtOnce) {
  // No scheme, nothing at all, and a blank inside the path. The exception comes from the call
  // itself, so there is neither a request nor a callback.
  for (const char* url : {"config.corvana.invalid", "", "https://config.corvana.invalid/ a"}) {
    EXPECT_THROW(SecureNetworking::Get(url, "/config", "", "", Collect()), std::invalid_argument) << url;
  }
  RunFrames();
  EXPECT_THAT(OwnRequests(), IsEmpty());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SecureNetworkingTest, TheFirstRequestStartsTrustedTime) {
  EXPECT_EQ(Find("SafeDateTimeEngineListener"), nullptr);
  SecureNetworking::Get(Host, "/config", "", "", nullptr);
  EXPECT_NE(Find("SafeDateTimeEngineListener"), nullptr);

  RunFrames(2);
  EXPECT_THAT(backEnd.RequestsTo("GET time.corvana.invalid/"), SizeIs(1));
  EXPECT_THAT(OwnRequests(), SizeIs(1));
}

TEST_F(SecureNetworkingTest, ATransferCutOffAfterItsStatusGivesNoResponse) {
  const auto serve = [](const Engine::WebRequest& request) {
    // The status 200 arrives, but the body ends early. Such a transfer must not pass for a success
    // with a shortened configuration.
    if (request.Url.ends_with("/broken")) return LoopbackServer::CutOff(Http(200, R"({"config":"whole"})"), 5);
    return Http(404, "missing");
  };
  LoopbackServer server(serve);
  Restart(Engine::MakeCurlTransport(server.ClientOptions()));

  for (const char* path : {"/broken", "/missing"}) {
    SecureNetworking::Get(Host, path, "", "", Collect());
    // Waiting for each answer before the next request fixes the order, so the broken one is first
    // in the list.
    ASSERT_TRUE(WaitUntil([this, count = answers.size() + 1] { return answers.size() == count; }));
  }
  EXPECT_EQ(answers[0], std::nullopt);
  ASSERT_TRUE(answers[1]);
  EXPECT_EQ(answers[1]->StatusCode(), 404);
  EXPECT_EQ(answers[1]->DataAsText(), "missing");
  // The server is a local and would be destroyed before the fixture's application, so the
  // application is ended first.
  application.reset();
}

}  // namespace
}  // namespace Testing
