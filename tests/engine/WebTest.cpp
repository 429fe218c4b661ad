#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Engine {
namespace {

using namespace Testing;
using enum WebRequestState;
using testing::IsEmpty;
using testing::SizeIs;

const std::string Origin = "https://one.corvana.invalid";

WebResponse RedirectTo(int status, const std::string& location) {
  WebResponse response = Http(status, "moved");
  response.Headers.Set("Location", location);
  return response;
}

WebResponse Serve(const WebRequest& request) {
  const std::string path = request.Url.substr(request.Url.rfind('/'));
  if (path == "/missing") return Http(404, "no such thing");
  if (path == "/silent") return NoAnswerYet();
  if (path == "/here") return RedirectTo(307, "/elsewhere");
  if (path == "/elsewhere") return RedirectTo(302, "https://two.corvana.invalid/echo");
  if (path == "/downgrade") return RedirectTo(302, "http://one.corvana.invalid/echo");
  if (path == "/loop") return RedirectTo(302, "/loop");
  if (path == "/broken") return LoopbackServer::CutOff(Http(200, "0123456789"), 4);
  if (const auto status = Base::ParseNumber<int>(path.substr(1))) {
    return RedirectTo(*status, "https://two.corvana.invalid/echo");
  }
  return Http(200, request.Method + " " + request.Body);
}

class WebTest : public EngineTest {
 protected:
  WebTest() { Connect(server.ClientOptions()); }
  // The client goes first, so that the server has no open connection to wait for.
  ~WebTest() override { application.reset(); }

  void Connect(CurlOptions options) { Restart(MakeCurlTransport(std::move(options))); }

  WebResponse Fetch(WebRequest request) {
    const auto task = WebClient::Current().Send(std::move(request));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  static WebRequest Post(const std::string& path, std::string body, std::string token = "secret") {
    WebRequest request{.Method = "POST", .Url = Origin + path, .Body = std::move(body)};
    request.Headers.Set("Token", std::move(token));
    return request;
  }

  LoopbackServer server{Serve};
};

MATCHER_P2(Is, state, status, "") { return arg.State == state && arg.StatusCode == status; }

TEST_F(WebTest, RequestsGoOverOneVerifiedConnection) {
  const std::string binary("a\0b", 3);
  const WebResponse posted = Fetch(Post("/echo", binary));
  const WebResponse missing = Fetch({.Url = Origin + "/missing"});

  EXPECT_THAT(posted, Is(Success, 200));
  EXPECT_EQ(posted.Body, "POST " + binary);
  EXPECT_THAT(posted.Error, IsEmpty());
  EXPECT_THAT(missing, Is(ProtocolError, 404));
  EXPECT_EQ(missing.Body, "no such thing");
  EXPECT_EQ(Fetch({.Method = "PUT", .Url = Origin + "/echo"}).Body, "PUT ");
  EXPECT_EQ(server.Requests().front().Headers.Get("token"), "secret");
  EXPECT_EQ(server.ConnectionCount(), 1u);
}

TEST_F(WebTest, AnUntrustedOrMisnamedCertificateIsRefused) {
  EXPECT_THAT(Fetch({.Url = "https://other.invalid/echo"}), Is(ConnectionError, 0));

  Connect({.ConnectTo = server.ClientOptions().ConnectTo});
  const WebResponse untrusted = Fetch(Post("/echo", ""));

  EXPECT_THAT(untrusted, Is(ConnectionError, 0));
  EXPECT_THAT(untrusted.Error, testing::HasSubstr("certificate"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebTest, HeadersFollowARedirectOnlyWithinTheirOrigin) {
  EXPECT_EQ(Fetch(Post("/here", "body")).Body, "GET ");

  const auto hops = server.Requests();
  ASSERT_THAT(hops, SizeIs(3));
  EXPECT_EQ(hops[1].Headers.Get("Token"), "secret");
  EXPECT_EQ(hops[1].Body, "body");
  EXPECT_EQ(hops[2].Url, "https://two.corvana.invalid/echo");
  EXPECT_FALSE(hops[2].Headers.Get("Token"));

  EXPECT_EQ(Fetch(Post("/downgrade", "")).Error, "Refused a redirect to an insecure address");
  EXPECT_EQ(Fetch(Post("/loop", "")).Error, "Too many redirects");
}

TEST_F(WebTest, ABodyIsNeverRedirectedToAnotherOrigin) {
  struct Case {
    std::string Method;
    int Status;
    std::string Body;
    /// The method and body that reach the other origin, if anything does.
    std::optional<std::string> Received;
  };
  const Case cases[] = {
      {"POST", 307, "token", std::nullopt}, {"POST", 308, "token", std::nullopt}, {"PUT", 301, "token", std::nullopt},
      {"POST", 302, "token", "GET "},       {"POST", 303, "token", "GET "},       {"PUT", 308, "", "PUT "},
  };
  for (const auto& [method, status, body, received] : cases) {
    SCOPED_TRACE(method + " " + std::to_string(status));
    const std::size_t before = server.Requests().size();
    WebRequest request = Post("/" + std::to_string(status), body);
    request.Method = method;
    const WebResponse response = Fetch(std::move(request));

    const auto hops = server.Requests();
    std::vector<std::string> elsewhere;
    for (auto hop = hops.begin() + static_cast<std::ptrdiff_t>(before); hop != hops.end(); ++hop) {
      if (hop->Url.starts_with("https://two.")) elsewhere.push_back(hop->Method + " " + hop->Body);
    }
    if (received) {
      EXPECT_THAT(response, Is(Success, 200));
      EXPECT_THAT(elsewhere, testing::ElementsAre(*received));
    } else {
      EXPECT_THAT(response, Is(ConnectionError, 0));
      EXPECT_EQ(response.Error, "Refused a redirect of a body elsewhere");
      EXPECT_THAT(elsewhere, IsEmpty());
    }
  }
}

TEST_F(WebTest, WhatMustNotBeSentFailsWithoutLeavingTheMachine) {
  for (const WebRequest& request : {Post("/echo", "", "a\r\nInjected: 1"), Post("/echo\nInjected", ""),
                                    WebRequest{.Method = "GET /", .Url = Origin},
                                    WebRequest{.Url = "file:///etc/hostname"}, WebRequest{.Url = "not a url"}}) {
    EXPECT_THAT(Fetch(request), Is(ConnectionError, 0)) << request.Url;
  }

  Connect({.ConnectTo = {"two.corvana.invalid::127.0.0.1:1"}});
  EXPECT_EQ(Fetch(Post("/echo", "")).Error, "Cannot resolve the host");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebTest, ASilentServerEndsByTheTimeoutOrElseByItself) {
  const WebResponse timedOut = Fetch({.Url = Origin + "/silent", .Timeout = 50ms});
  EXPECT_THAT(timedOut, Is(ConnectionError, 0));
  EXPECT_EQ(timedOut.Error, "Request timeout");

  CurlOptions impatient = server.ClientOptions();
  impatient.SilenceLimit = 1s;
  Connect(impatient);
  EXPECT_THAT(Fetch({.Url = Origin + "/silent"}), Is(ConnectionError, 0));
}

TEST_F(WebTest, AnAnswerLongerThanTheRequestOrTheTransportTakesIsTooLarge) {
  CurlOptions small = server.ClientOptions();
  small.LargestBody = 100;
  Connect(small);
  struct Case {
    /// Of the body sent, which the answer has after "POST ".
    std::size_t Size;
    std::size_t LargestBody;
    bool IsKept;
  };
  const Case cases[] = {{95, 0, true}, {96, 0, false}, {50, 55, true}, {51, 55, false}, {96, 200, false}};
  for (const auto& [size, largest, isKept] : cases) {
    SCOPED_TRACE(std::to_string(size) + " " + std::to_string(largest));
    WebRequest request = Post("/echo", std::string(size, 'x'));
    request.LargestBody = largest;
    const WebResponse response = Fetch(std::move(request));
    EXPECT_EQ(response.State, isKept ? Success : DataProcessingError);
    EXPECT_EQ(response.Body.size(), isKept ? size + 5 : 0);
    if (!isKept) EXPECT_EQ(response.Error, "The answer is too large");
  }
}

TEST_F(WebTest, ATransferCutOffAfterItsStatusIsAConnectionErrorWithoutItsPart) {
  const WebResponse broken = Fetch({.Url = Origin + "/broken"});

  EXPECT_THAT(broken, Is(ConnectionError, 0));
  EXPECT_THAT(broken.Error, testing::HasSubstr("partial"));
  EXPECT_THAT(broken.Body, IsEmpty());
  EXPECT_EQ(Fetch({.Url = Origin + "/echo"}).Body, "GET ");
}

TEST_F(WebTest, QuittingDropsARequestInFlight) {
  const auto task = WebClient::Current().Send({.Url = Origin + "/silent"});
  ASSERT_TRUE(WaitUntil([this] { return !server.Requests().empty(); }));

  application.reset();

  EXPECT_THROW(task.Result(), OperationCanceled);
}

}  // namespace
}  // namespace Engine
