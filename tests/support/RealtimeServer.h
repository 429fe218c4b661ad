#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A game server on 127.0.0.1 that speaks the real-time protocol over real TCP, plain or TLS, on a thread of its own.
/// It accepts every handshake unless told otherwise, and answers each route as the test says.
class RealtimeServer {
 public:
  struct Options {
    bool UseTls = true;
    /// The certificate's names, as subjectAltName has them.
    std::string CertificateNames = "IP:127.0.0.1";
    /// "json" or "protobuf", as the handshake's answer announces it.
    std::string Serializer = "json";
    /// Announced in the handshake's answer; 0 for none.
    int HeartbeatMilliseconds = 0;
  };

  struct Request {
    std::uint32_t Id = 0;
    std::string Route;
    std::string Body;
    /// Which connection, counted from 1.
    std::size_t Connection = 0;
  };

  /// What the server does with a request.
  struct Reply {
    enum class Kind { Answer, Error, Silence, Drop } What = Kind::Answer;
    std::string Body;
  };
  [[nodiscard]] static Reply Answer(std::string body) { return {Reply::Kind::Answer, std::move(body)}; }
  [[nodiscard]] static Reply Error(std::string payload) { return {Reply::Kind::Error, std::move(payload)}; }
  /// Leaves the request unanswered.
  [[nodiscard]] static Reply Silence() { return {Reply::Kind::Silence, {}}; }
  /// Closes the connection instead of answering.
  [[nodiscard]] static Reply Drop() { return {Reply::Kind::Drop, {}}; }

  /// Runs on the server's thread.
  using Handler = std::function<Reply(const Request&)>;

  explicit RealtimeServer(Options options);
  RealtimeServer() : RealtimeServer(Options{}) {}
  ~RealtimeServer();

  [[nodiscard]] int Port() const;
  /// The PEM file of the server's certificate.
  [[nodiscard]] std::string CertificateFile() const;
  /// Puts the certificate among the assets of a program, by default this one's, under a name of this server's own,
  /// until the server is destroyed, and gives that name.
  [[nodiscard]] std::string CertificateAsset(const std::filesystem::path& assets = {});

  /// A route without a handler echoes the request's body.
  void On(std::string route, Handler handler);
  /// Answers every handshake from now on with that code and message.
  void RefuseHandshakes(int code, const std::string& message);
  /// Answers every handshake from now on with that text, and then closes the connection.
  void AnswerHandshakesWith(std::string answer);
  /// Stops answering heartbeats, and everything else.
  void GoSilent();

  // To every open connection.
  void Push(std::string route, std::string body);
  void Kick(std::string reason);
  void DropConnections();

  /// The handshakes' texts, in order.
  [[nodiscard]] std::vector<std::string> Handshakes() const;
  [[nodiscard]] std::vector<Request> Requests() const;
  [[nodiscard]] std::size_t OpenConnections() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
  std::filesystem::path assetFile;
};

}  // namespace Testing
