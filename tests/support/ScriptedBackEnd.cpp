/*
 * Plays the servers to the application: each request sent is recorded, matched against the
 * scripted routes, and completed at once or kept waiting until a test answers it. The transport
 * holds only a reference to the ScriptedBackEnd, so scripts and recorded requests carry over from
 * one connection to the next.
 */
#include "tests/support/ScriptedBackEnd.h"

#include <algorithm>
#include <ostream>

#include "engine/web/Url.h"

std::ostream& Engine::operator<<(std::ostream& out, const WebResponse& response) {
  return out << Base::EnumName(response.State) << ' ' << response.StatusCode << ' ' << response.Body << response.Error;
}

namespace Testing {

using Engine::WebRequest;
using Engine::WebResponse;

namespace {

// "GET /v1/wallet" matches that path on every host. A URL that doesn't parse is on no route.
bool IsOnRoute(const WebRequest& request, const std::string& route) {
  const auto url = Engine::Url::Parse(request.Url);
  return url && (route == request.Method + " " + url->Path || route == request.Method + " " + url->Host + url->Path);
}

}  // namespace

WebResponse Http(int status, std::string body) { return WebResponse::Answered(status, std::move(body)); }
WebResponse Offline() { return WebResponse::ConnectionFailed("Cannot resolve the host"); }
WebResponse TimedOut() { return WebResponse::ConnectionFailed(WebResponse::TimeoutError); }
WebResponse NoAnswerYet() { return {}; }

class ScriptedBackEnd::Transport : public Engine::IWebTransport {
 public:
  explicit Transport(ScriptedBackEnd& backEnd) : backEnd(backEnd) {}
  // Drops the completions still waiting, so that a later Answer throws rather than calling back
  // into a run that has ended.
  ~Transport() override { backEnd.waiting.clear(); }

  void Send(WebRequest request, Completion completion) override {
    backEnd.requests.push_back(request);
    const WebResponse response = NextAnswerTo(request);
    if (response.State == Engine::WebRequestState::InProgress) {
      backEnd.waiting.emplace_back(std::move(request), std::move(completion));
    } else {
      completion(response);
    }
  }

 private:
  WebResponse NextAnswerTo(const WebRequest& request) {
    // Where a route with a host and one without both match, the map's order decides: '/' sorts
    // before letters and digits, so the one without wins.
    for (auto& [route, answers] : backEnd.scripts) {
      if (!IsOnRoute(request, route)) continue;
      WebResponse next = answers.front();
      // The last answer stays: a script of A and B gives A, B, B and so on, and never runs empty.
      if (answers.size() > 1) answers.pop_front();
      return next;
    }
    return Offline();
  }

  ScriptedBackEnd& backEnd;
};

void ScriptedBackEnd::Answer(const std::string& route, const WebResponse& response) {
  const auto oldest = std::ranges::find_if(waiting, [&](const auto& entry) { return IsOnRoute(entry.first, route); });
  if (oldest == waiting.end()) throw std::logic_error("No request is waiting on " + route);
  oldest->second(response);
  waiting.erase(oldest);
}

std::vector<WebRequest> ScriptedBackEnd::RequestsTo(const std::string& route) const {
  std::vector<WebRequest> matching = requests;
  std::erase_if(matching, [&](const WebRequest& request) { return !IsOnRoute(request, route); });
  return matching;
}

std::unique_ptr<Engine::IWebTransport> ScriptedBackEnd::Connect() { return std::make_unique<Transport>(*this); }

}  // namespace Testing
