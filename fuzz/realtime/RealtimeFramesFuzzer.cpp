// What a game server sends over the real-time connection: the input is its bytes, as frames with their lengths. A
// server on loopback, over TLS as every game server is, sends the first frame as the handshake's answer, then, once the
// client has sent its two requests, the rest; then it closes. The native client and the SDK's binding read all of it,
// and the connection must then end.

#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/write.hpp>
#include <poll.h>

#include "Runtime/Services/Metagame/Quenza/QuenzaClient.h"
#include "base/Files.h"
#include "device/Phone.h"
#include "device/quenza/Frame.h"
#include "engine/scene/Assets.h"
#include "fuzz/support/Fuzzing.h"
#include "protos/error.pb.h"
#include "tests/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Corvana::Platform::Metagame::DecoderOf;
using Secure = asio::ssl::stream<tcp::socket&>;

/// The server's certificate among the assets, where the client finds the authority that it names.
constexpr auto CertificateAsset = "fuzz-realtime.pem";

struct Greeting {
  std::string Text;
  int Count = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"text", &Greeting::Text}, Base::Key{"count", &Greeting::Count}};
};

/// Reads one frame of the client's; false when the connection ends first.
bool ReadFrame(Secure& socket) {
  std::array<unsigned char, Quenza::Wire::LengthSize> length{};
  asio::error_code error;
  asio::read(socket, asio::buffer(length), error);
  if (error) return false;
  std::string fields(Quenza::Wire::ReadLength(length.data()), '\0');
  asio::read(socket, asio::buffer(fields), error);
  return !error;
}

class Server {
 public:
  Server() : acceptor(context, {asio::ip::make_address("127.0.0.1"), 0}) {
    SSL_CTX_use_certificate(tls.native_handle(), identity.Certificate.get());
    SSL_CTX_use_PrivateKey(tls.native_handle(), identity.Key.get());
  }

  void PublishCertificate() const {
    const auto certificate = Base::ReadFile(identity.CertificateFile);
    if (!certificate) Fuzzing::FailHarness("The server's certificate is not on disk.");
    Base::ReplaceFile(Engine::Assets::Folder() / CertificateAsset, *certificate);
  }

  [[nodiscard]] int Port() const { return acceptor.local_endpoint().port(); }

  /// Serves one connection on a thread of its own.
  void Serve(std::string_view bytes) {
    finished = false;
    thread = std::thread([this, script = std::string(bytes)] {
      Play(script);
      finished = true;
    });
  }

  void Join() {
    if (thread.joinable()) thread.join();
  }
  [[nodiscard]] bool IsFinished() const { return finished; }

 private:
  void Play(const std::string& script) {
    tcp::socket plain(context);
    acceptor.accept(plain);
    Secure socket(plain, tls);
    asio::error_code error;
    std::ignore = socket.handshake(asio::ssl::stream_base::server, error);
    if (error || !ReadFrame(socket)) return;
    const std::size_t announced =
        script.size() < Quenza::Wire::LengthSize
            ? script.size()
            : Quenza::Wire::LengthSize + ((std::size_t{static_cast<unsigned char>(script[0])} << 24U) |
                                          (std::size_t{static_cast<unsigned char>(script[1])} << 16U) |
                                          (std::size_t{static_cast<unsigned char>(script[2])} << 8U) |
                                          std::size_t{static_cast<unsigned char>(script[3])});
    const std::size_t first = std::min(announced, script.size());
    asio::write(socket, asio::buffer(script.data(), first), error);
    // The two requests, when the answer let the client connect.
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    for (int request = 0; request < 2 && std::chrono::steady_clock::now() < deadline; ++request) {
      if (!WaitForData(socket, deadline) || !ReadFrame(socket)) break;
    }
    asio::write(socket, asio::buffer(script.data() + first, script.size() - first), error);
    std::ignore = plain.shutdown(tcp::socket::shutdown_both, error);
  }

  /// Also true when the client has closed, which the read then finds.
  static bool WaitForData(Secure& socket, std::chrono::steady_clock::time_point deadline) {
    if (SSL_pending(socket.native_handle()) > 0) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{.fd = socket.next_layer().native_handle(), .events = POLLIN};
    return ::poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) > 0;
  }

  Testing::TestCertificate identity{"IP:127.0.0.1"};
  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context context;
  tcp::acceptor acceptor;
  std::thread thread;
  std::atomic<bool> finished = true;
};

struct Machine {
  Machine() { Peer.PublishCertificate(); }

  Fuzzing::Headless Engine;
  Device::Phone Phone;
  Server Peer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  machine.Peer.Serve(Fuzzing::TextOf(data, size));

  const auto client = Quenza::QuenzaClient::Create(false, CertificateAsset, 2, nullptr, nullptr);
  std::atomic<bool> isOver = false;
  const auto states = client->NetWorkStateChangedEvent().Subscribe(
      [&isOver](Quenza::QuenzaNetWorkState state, const std::optional<Quenza::NetworkError>&) {
        if (state != Quenza::QuenzaNetWorkState::Connecting && state != Quenza::QuenzaNetWorkState::Connected) {
          isOver = true;
        }
      });
  const auto news = client->OnRoute("news", DecoderOf<Greeting>(), [](const auto&) {});
  const auto alerts = client->OnRoute("alerts", DecoderOf<protos::Error>(), [](const auto&) {});
  client->Connect("127.0.0.1", machine.Peer.Port(), {{"stack", "fuzz"}});

  const auto deadline = std::chrono::steady_clock::now() + 3s;
  bool hasAsked = false;
  while (!(machine.Peer.IsFinished() && isOver)) {
    if (std::chrono::steady_clock::now() > deadline) Fuzzing::FailHarness("The connection did not end.");
    if (!hasAsked && client->State() == Quenza::QuenzaClientState::Connected) {
      hasAsked = true;
      client->Request(
          "greet", Quenza::Encodable::Of(Greeting{"hi", 1}), DecoderOf<Greeting>(), [](const auto&) {},
          [](const auto&) {}, 1);
      client->Request(
          "fail", Quenza::Encodable::Of(Greeting{}), DecoderOf<protos::Error>(), [](const auto&) {}, [](const auto&) {},
          1);
    }
    machine.Engine.Application().RunFrame(0s);
    std::this_thread::yield();
  }
  machine.Peer.Join();
  client->Dispose();
  machine.Engine.RunFrames();
  return 0;
}
