/*
 * Serves HTTP or HTTPS through httplib, with a listener thread and a pool, and lets the test's
 * handler answer each request once Serve has recorded it. The pool's threads write the records and
 * the test takes copies of them, both under one mutex. Construction returns when the server is
 * running. Destruction first frees the threads that hold back an answer, then stops the server and
 * joins the listener.
 */
#include "tests/support/LoopbackServer.h"

#include <latch>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "tests/support/TestCertificate.h"
#include "tests/support/base/Disk.h"

namespace Testing {

using Engine::WebRequest;
using Engine::WebResponse;

namespace {

/// Tells the server to cut an answer off; it never reaches the client.
constexpr const char* CutOffHeader = "Loopback-Cut-Off";

}  // namespace

// The order of the members matters: the certificate is built before the server that takes it, and
// the listener comes last, so it is joined before the server and the latches go away.
class LoopbackServer::Impl {
 public:
  Impl(Handler handler, Protocol protocol)
      : scheme(protocol == Protocol::Https ? "https" : "http"),
        server(protocol == Protocol::Https
                   ? std::make_unique<httplib::SSLServer>(Self.Certificate.get(), Self.Key.get())
                   : std::make_unique<httplib::Server>()),
        handler(std::move(handler)) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve);
    // No connection is closed for the number of its requests, so ConnectionCount() reflects how
    // the client reuses them. An idle one gives its pool thread back after a second.
    server->set_keep_alive_max_count(std::numeric_limits<int>::max()).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    // The pool is asked for once the server runs, and only a server that runs can be stopped.
    server->new_task_queue = [this] {
      running.count_down();
      return new httplib::ThreadPool(8);
    };
    Port = server->bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server->listen_after_bind(); });
    running.wait();
  }

  ~Impl() {
    // Serve may be parked on this latch. Unless it opens first, those pool threads never finish
    // and the listener cannot be joined.
    stopping.count_down();
    server->stop();
  }

  TestCertificate Self{"DNS:*.corvana.invalid"};
  int Port = 0;
  Base::Mutex Mutex;
  std::vector<WebRequest> Requests;
  std::set<int> ClientPorts;

 private:
  void Serve(const httplib::Request& received, httplib::Response& response) {
    WebRequest request{.Method = received.method,
                       .Url = scheme + "://" + received.get_header_value("Host") + received.target,
                       .Body = received.body};
    for (const auto& [name, value] : received.headers) request.Headers.Set(name, value);
    {
      // Held for the records alone: the handler may take long, and Requests() has to stay callable
      // meanwhile.
      const Base::MutexLock lock(Mutex);
      Requests.push_back(request);
      ClientPorts.insert(received.remote_port);
    }

    const WebResponse answer = handler(request);
    if (answer.State == Engine::WebRequestState::InProgress) return stopping.wait();
    response.status = answer.StatusCode;
    for (const auto& [name, value] : answer.Headers.Fields()) {
      if (name != CutOffHeader) response.set_header(name, value);
    }
    const auto cutOff = answer.Headers.Get(CutOffHeader);
    if (!cutOff) {
      response.body = answer.Body;
      return;
    }
    // With a body of 10 bytes and a header of "4", the client is told to expect 10 bytes and gets
    // 4; returning false then makes httplib drop the connection. The lambda owns its copy because
    // it runs after Serve has returned.
    const std::string sent = answer.Body.substr(0, std::stoul(*cutOff));
    response.set_content_provider(answer.Body.size(), "text/plain",
                                  [sent](std::size_t /*offset*/, std::size_t /*length*/, httplib::DataSink& sink) {
                                    sink.write(sent.data(), sent.size());
                                    return false;
                                  });
  }

  const std::string scheme;
  const std::unique_ptr<httplib::Server> server;
  Handler handler;
  std::latch running{1};
  std::latch stopping{1};
  std::jthread listener;
};

LoopbackServer::LoopbackServer(Handler handler, Protocol protocol)
    : impl(std::make_unique<Impl>(std::move(handler), protocol)) {}

LoopbackServer::~LoopbackServer() = default;

WebResponse LoopbackServer::CutOff(WebResponse answer, std::size_t sentBytes) {
  answer.Headers.Set(CutOffHeader, std::to_string(sentBytes));
  return answer;
}

Engine::CurlOptions LoopbackServer::ClientOptions() const {
  return {.CaFile = impl->Self.CertificateFile, .ConnectTo = {"::127.0.0.1:" + std::to_string(impl->Port)}};
}

int LoopbackServer::Port() const { return impl->Port; }

std::string LoopbackServer::ConnectFrom(int port) const { return fmt::format(":{}:127.0.0.1:{}", port, impl->Port); }

std::vector<WebRequest> LoopbackServer::Requests() const {
  const Base::MutexLock lock(impl->Mutex);
  return impl->Requests;
}

std::size_t LoopbackServer::ConnectionCount() const {
  const Base::MutexLock lock(impl->Mutex);
  return impl->ClientPorts.size();
}

}  // namespace Testing
