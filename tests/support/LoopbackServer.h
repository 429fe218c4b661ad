#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/CurlTransport.h"

namespace Testing {

/// A real HTTPS server on the loopback interface, with a new self-signed certificate for "*.corvana.invalid", or a
/// plain HTTP one.
class LoopbackServer {
 public:
  /// Runs on one of the server's threads. NoAnswerYet() leaves the client waiting until the server is destroyed.
  using Handler = std::function<Engine::WebResponse(const Engine::WebRequest&)>;

  enum class Protocol { Https, Http };

  explicit LoopbackServer(Handler handler, Protocol protocol = Protocol::Https);
  ~LoopbackServer();

  /// An answer whose body breaks off after its first bytes: the connection closes with the rest announced but unsent.
  [[nodiscard]] static Engine::WebResponse CutOff(Engine::WebResponse answer, std::size_t sentBytes);

  /// Trusts this server, and leads every host to it.
  [[nodiscard]] Engine::CurlOptions ClientOptions() const;
  [[nodiscard]] int Port() const;
  /// An entry of ConnectTo that leads requests to this port of any host to this server.
  [[nodiscard]] std::string ConnectFrom(int port) const;

  /// As they arrived, with the URL that the client meant.
  [[nodiscard]] std::vector<Engine::WebRequest> Requests() const;
  [[nodiscard]] std::size_t ConnectionCount() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Testing
