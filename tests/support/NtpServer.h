#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Testing {

/// A time server on a loopback address that answers SNTP requests over real UDP, as the test says. Until it is told
/// how, it keeps them waiting.
class NtpServer {
 public:
  using Packet = std::vector<std::uint8_t>;

  /// On any free port, or on that one.
  explicit NtpServer(const std::string& address = "127.0.0.1", std::uint16_t port = 0);
  ~NtpServer();

  [[nodiscard]] std::uint16_t Port() const;

  /// A server's answer that gives the time: no leap warning, version 4, mode 4 (server), stratum 1.
  [[nodiscard]] static Packet AnswerGiving(Base::DateTime time);

  /// Answers each request from now on with the packet, the waiting ones too.
  void AnswerWith(Packet packet);
  /// Answers the oldest waiting request; throws when none waits.
  void AnswerOldest(const Packet& packet);

  /// As they arrived, the waiting ones too.
  [[nodiscard]] std::vector<Packet> Requests() const;
  [[nodiscard]] std::size_t WaitingCount() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Testing
