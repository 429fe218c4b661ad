/*
 * Sends requests through the curl transport to a local HTTPS server and checks both the answers
 * and what the server received. Serve picks the answer by the last part of the path, and Fetch
 * runs the main loop until the answer is there. Connect restarts the application with other
 * transport options while the same server goes on, so its record of requests covers the whole
 * test. Many tests look at that record to show that a secret, a body or a whole request did not go
 * out.
 */
#include <thread>

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Engine {
namespace {

using namespace Testing;
using enum WebRequestState;
using testing::IsEmpty;
using testing::SizeIs;

// Names under .invalid don't exist in DNS, so requests reach the server only through the ConnectTo
// entries of the transport's options.
const std::string Origin = "https://one.corvana.invalid";

WebResponse RedirectTo(int status, const std::string& location) {
  WebResponse response = Http(status, "moved");
  response.Headers.Set("Location", location);
  return response;
}

// Names with a meaning come first. A number, as in "/307", answers with a redirect of that status,
// and any other path, such as "/echo", returns the method, a space and the body.
WebResponse Serve(const WebRequest& request) {
  const std::string path = request.Url.substr(request.Url.rfind('/'));
  if (path == "/missing") return Http(404, "no such thing");
  if (path == "/silent") return NoAnswerYet();
  if (path == "/slow") {
    // Longer than the 500 ms timeout that a test gives to the request before this one, so a
    // timeout left over from it would show.
    std::this_thread::sleep_for(800ms);
    return Http(200, "late");
  }
  // The first hop stays within the origin and the second leaves it, so one download shows both
  // what is kept and what is dropped.
  if (path == "/here") return RedirectTo(307, "/elsewhere");
  if (path == "/elsewhere") return RedirectTo(302, "https://two.corvana.invalid/echo");
  if (path == "/downgrade") return RedirectTo(302, "http://one.corvana.invalid/echo");
  if (path == "/loop") return RedirectTo(302, "/loop");
  if (path == "/nowhere") return Http(302, "moved");
  if (path == "/unchanged") return Http(304);
  if (path == "/broken") return LoopbackServer::CutOff(Http(200, "0123456789"), 4);
  if (const auto status = Base::ParseNumber<int>(path.substr(1))) {
    return RedirectTo(*status, "https://two.corvana.invalid/echo");
  }
  return Http(200, request.Method + " " + request.Body);
}

class WebTest : public EngineTest {
 protected:
  // The server is a member and so is constructed before this body runs, which is why its options
  // can be asked for here.
  WebTest() { Connect(server.ClientOptions()); }
  // The client goes first, so that the server has no open connection to wait for.
  ~WebTest() override { application.reset(); }

  void Connect(CurlOptions options) { Restart(MakeCurlTransport(std::move(options))); }

  WebResponse Fetch(WebRequest request) {
    const auto task = WebClient::Current().Send(std::move(request));
    // Holds for requests that are refused without being sent, too: the sender gets its answer in a
    // later frame and not within the call.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  // Carries a Token header by default, so that tests can look for it where it must not arrive.
  static WebRequest Post(const std::string& path, std::string body, std::string token = "secret") {
    WebRequest request{.Method = "POST", .Url = Origin + path, .Body = std::move(body)};
    request.Headers.Set("Token", std::move(token));
    return request;
  }

  LoopbackServer server{Serve};
};

MATCHER_P2(Is, state, status, "") { return arg.State == state && arg.StatusCode == status; }

TEST_F(WebTest, RequestsGoOverOneVerifiedConnection) {
  // The length is given because the text has a zero byte in it, at which a plain C string would
  // end.
  const std::string binary("a\0b", 3);
  const WebResponse posted = Fetch(Post("/echo", binary));
  const WebResponse missing = Fetch({.Url = Origin + "/missing"});

  EXPECT_THAT(posted, Is(Success, 200));
  EXPECT_EQ(posted.Body, "POST " + binary);
  EXPECT_THAT(posted.Error, IsEmpty());
  EXPECT_THAT(missing, Is(ProtocolError, 404));
  EXPECT_EQ(missing.Body, "no such thing");
  EXPECT_EQ(Fetch({.Method = "PUT", .Url = Origin + "/echo"}).Body, "PUT ");
  // Sent as "Token" and looked up in lower case: the case of a header's name doesn't matter.
  EXPECT_EQ(server.Requests().front().Headers.Get("token"), "secret");
  EXPECT_EQ(server.ConnectionCount(), 1u);
}

TEST_F(WebTest, HeadersGoAsGivenWithoutThoseOfTheTransportsOwnMaking) {
  WebRequest request = Post("/echo", "{}");
  request.Headers.Set("Spaced", "a  b");
  ASSERT_THAT(Fetch(std::move(request)), Is(Success, 200));

  const HttpHeaders received = server.Requests().back().Headers;
  const struct {
    std::string Name;
    // Without a value the header must be absent. Curl adds Expect and Content-Type to some posts
    // by itself, and the transport has to suppress both.
    std::optional<std::string> Value;
  } cases[] = {{"Token", "secret"}, {"Spaced", "a  b"}, {"Expect", std::nullopt}, {"Content-Type", std::nullopt}};
  for (const auto& [name, value] : cases) EXPECT_EQ(received.Get(name), value) << name;
}

TEST_F(WebTest, ARequestTakesNothingOfTheOneBeforeIt) {
  WebRequest patient{.Url = Origin + "/echo", .Timeout = 500ms};
  // Each pair sends a request and then a plainer one, which would show what stayed behind: the
  // method, body and token of the post in the first pair, the 500 ms timeout against an answer
  // that takes 800 ms in the second.
  const struct {
    WebRequest Before;
    WebRequest After;
    std::string Body;
  } cases[] = {{Post("/echo", "token"), {.Url = Origin + "/echo"}, "GET "},
               {std::move(patient), {.Url = Origin + "/slow"}, "late"}};
  for (const auto& [before, after, body] : cases) {
    SCOPED_TRACE(after.Url);
    EXPECT_THAT(Fetch(before), Is(Success, 200));
    const WebResponse response = Fetch(after);

    EXPECT_THAT(response, Is(Success, 200));
    EXPECT_EQ(response.Body, body);
    EXPECT_FALSE(server.Requests().back().Headers.Get("Token"));
  }
}

TEST_F(WebTest, AnUntrustedOrMisnamedCertificateIsRefused) {
  EXPECT_THAT(Fetch({.Url = "https://other.invalid/echo"}), Is(ConnectionError, 0));

  // Keeps the way to the server but none of its other client options, so the connection is made
  // and then fails on the certificate. The empty record below shows that the token was not sent
  // before that.
  Connect({.ConnectTo = server.ClientOptions().ConnectTo});
  const WebResponse untrusted = Fetch(Post("/echo", ""));

  EXPECT_THAT(untrusted, Is(ConnectionError, 0));
  EXPECT_THAT(untrusted.Error, testing::HasSubstr("certificate"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebTest, HeadersFollowARedirectOnlyWithinTheirOrigin) {
  WebRequest download{.Url = Origin + "/here"};
  download.Headers.Set("Token", "secret");
  EXPECT_EQ(Fetch(download).Body, "GET ");

  const auto hops = server.Requests();
  ASSERT_THAT(hops, SizeIs(3));
  // The redirect within the origin keeps the token, the one to another host loses it, although
  // both belong to the same download.
  EXPECT_EQ(hops[1].Headers.Get("Token"), "secret");
  EXPECT_EQ(hops[2].Url, "https://two.corvana.invalid/echo");
  EXPECT_FALSE(hops[2].Headers.Get("Token"));

  EXPECT_EQ(Fetch({.Url = Origin + "/downgrade"}).Error, "Refused a redirect to an insecure address");
  EXPECT_EQ(Fetch({.Url = Origin + "/loop"}).Error, "Too many redirects");
}

TEST_F(WebTest, ARequestWithABodyOrAnotherMethodNeverFollowsARedirect) {
  // Either a method other than GET or a body is enough to stop the redirect, so the cases include
  // a POST without a body and a GET with one.
  struct Case {
    std::string Method;
    int Status;
    std::string Body;
  };
  const Case cases[] = {{"POST", 301, "token"}, {"POST", 302, "token"}, {"POST", 303, "token"}, {"POST", 307, "token"},
                        {"POST", 308, "token"}, {"PUT", 301, "token"},  {"PATCH", 302, "{}"},   {"POST", 302, ""},
                        {"PUT", 308, ""},       {"POST", 307, ""},      {"GET", 302, "token"}};
  for (const auto& [method, status, body] : cases) {
    SCOPED_TRACE(method + " " + std::to_string(status) + " " + body);
    const std::size_t before = server.Requests().size();
    WebRequest request = Post("/" + std::to_string(status), body);
    request.Method = method;
    const WebResponse response = Fetch(std::move(request));

    EXPECT_THAT(response, Is(ProtocolError, status));
    // The error names the scheme, host and port of the target but not its path, which was "/echo".
    EXPECT_EQ(response.Error, fmt::format("HTTP status {}, a redirect to https://two.corvana.invalid:443, which was "
                                          "not followed",
                                          status));
    // Compared with the count before this case, since the record grows through the whole loop.
    EXPECT_THAT(server.Requests(), SizeIs(before + 1)) << "nothing went on";
  }
}

TEST_F(WebTest, ADownloadFollowsEachRedirectAndARedirectThatIsNotFollowedIsNoAnswer) {
  // A plain GET follows all five of these, and the method is still GET at the end.
  for (const int status : {301, 302, 303, 307, 308}) {
    const WebResponse response = Fetch({.Url = Origin + "/" + std::to_string(status)});
    EXPECT_THAT(response, Is(Success, 200)) << status;
    EXPECT_EQ(response.Body, "GET ") << status;
    EXPECT_EQ(server.Requests().back().Url, "https://two.corvana.invalid/echo");
  }

  // Other statuses in the 300s are not followed even if they name an address, and a 302 without
  // one can't be. Each is an error, so a caller doesn't take the redirect's own page for the
  // answer.
  const struct {
    std::string Path;
    int Status;
    std::string Error;
  } refused[] = {
      {"/nowhere", 302, "HTTP status 302, a redirect that names no address"},
      {"/300", 300, "HTTP status 300, a redirect to https://two.corvana.invalid:443, which was not followed"},
      {"/305", 305, "HTTP status 305, a redirect to https://two.corvana.invalid:443, which was not followed"},
      {"/399", 399, "HTTP status 399, a redirect to https://two.corvana.invalid:443, which was not followed"}};
  for (const auto& [path, status, error] : refused) {
    const WebResponse response = Fetch({.Url = Origin + path});
    EXPECT_THAT(response, Is(ProtocolError, status)) << path;
    EXPECT_EQ(response.Error, error) << path;
  }
  // A 304 is no redirect but an answer without a body, so it counts as a success.
  EXPECT_THAT(Fetch({.Url = Origin + "/unchanged"}), Is(Success, 304));
}

TEST_F(WebTest, WhatMustNotBeSentFailsWithoutLeavingTheMachine) {
  WebRequest misnamed = Post("/echo", "");
  // A colon ends a header's name, so a name that has one would be read as another header.
  misnamed.Headers.Set("Token:", "1");
  WebRequest unspelled = Post("/echo", "");
  unspelled.Headers.Set("T\xc3\xb6ken", "1");
  // A line break in a value or an address could start a header of its own, and a space in the
  // method would shift the request line. The others are a zero byte, letters outside ASCII, a
  // scheme that reads local files and a text that is no address.
  for (const WebRequest& request :
       {Post("/echo", "", "a\r\nInjected: 1"), Post("/echo", "", std::string("a\0b", 3)), Post("/echo\nInjected", ""),
        Post("/echo\rInjected", ""), WebRequest{.Method = "GET /", .Url = Origin},
        WebRequest{.Method = "G\xc3\x89T", .Url = Origin}, misnamed, unspelled,
        WebRequest{.Url = "file:///etc/hostname"}, WebRequest{.Url = "not a url"}}) {
    EXPECT_THAT(Fetch(request), Is(ConnectionError, 0)) << request.Url;
  }

  // Maps only the second host, so the first one is left to DNS, where it doesn't exist.
  Connect({.ConnectTo = {"two.corvana.invalid::127.0.0.1:1"}});
  EXPECT_EQ(Fetch(Post("/echo", "")).Error, "Cannot resolve the host");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebTest, ASilentServerEndsByTheTimeoutOrElseByItself) {
  // Here the request's own timeout ends the wait. The second fetch sets none, so the transport's
  // limit on silence has to end it.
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
  // The answer is 5 bytes longer than the body sent. 95 makes 100, which is just allowed, and 96
  // makes 101. A limit of 0 leaves it to the transport's 100, 55 is stricter, and 200 can't raise
  // it: the smaller limit wins.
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

  // The status 200 had already arrived, but it is reported as 0 and without the bytes received, so
  // that no caller can take a part for the whole.
  EXPECT_THAT(broken, Is(ConnectionError, 0));
  EXPECT_THAT(broken.Error, testing::HasSubstr("partial"));
  EXPECT_THAT(broken.Body, IsEmpty());
  // The transport must still work after the broken transfer.
  EXPECT_EQ(Fetch({.Url = Origin + "/echo"}).Body, "GET ");
}

TEST_F(WebTest, QuittingDropsARequestInFlight) {
  const auto task = WebClient::Current().Send({.Url = Origin + "/silent"});
  // Without this wait the application could quit before the request is under way, and the test
  // would show nothing about a transfer in flight.
  ASSERT_TRUE(WaitUntil([this] { return !server.Requests().empty(); }));

  application.reset();

  EXPECT_THROW(task.Result(), OperationCanceled);
}

}  // namespace
}  // namespace Engine
