#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebClient.h"

namespace Engine {
std::ostream& operator<<(std::ostream& out, const WebResponse& response);
}  // namespace Engine

namespace Testing {

Engine::WebResponse Http(int status, std::string body = "");
Engine::WebResponse Offline();
Engine::WebResponse TimedOut();
/// Keeps the request waiting until ScriptedBackEnd::Answer.
Engine::WebResponse NoAnswerYet();

/// Every server that the application talks to. A route is a method and a path, such as "GET /v1/wallet", with or
/// without the host before the path. A route without a script is offline.
class ScriptedBackEnd {
 public:
  /// Replaces the route's script. The answers are given in turn, and the last one from then on.
  template <class... More>
  void On(const std::string& route, const Engine::WebResponse& first, const More&... more) {
    scripts[route] = {first, more...};
  }

  /// Answers the route's oldest waiting request; throws when there is none.
  void Answer(const std::string& route, const Engine::WebResponse& response);

  /// In the order they arrived.
  [[nodiscard]] const std::vector<Engine::WebRequest>& Requests() const { return requests; }
  [[nodiscard]] std::vector<Engine::WebRequest> RequestsTo(const std::string& route) const;

  /// For one run of the application; this object must outlive it.
  [[nodiscard]] std::unique_ptr<Engine::IWebTransport> Connect();

 private:
  class Transport;

  std::map<std::string, std::deque<Engine::WebResponse>> scripts;
  std::vector<Engine::WebRequest> requests;
  std::vector<std::pair<Engine::WebRequest, Engine::IWebTransport::Completion>> waiting;
};

}  // namespace Testing
