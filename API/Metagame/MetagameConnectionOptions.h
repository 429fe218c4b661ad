#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "API/Core/CorvanaPlatformOptions.h"
#include "API/Metagame/MetagameErrors.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Metagame {

using HandshakeParameters = Base::OrderedMap<std::string>;

struct QueuedRequestOptions {
  bool ShouldHandleError = true;

  bool operator==(const QueuedRequestOptions&) const = default;
};

/// A queued request, as its caller and an error policy see it.
struct QueuedRequestMetadata {
  std::int32_t Identifier = 0;
  std::string Route{};
  QueuedRequestOptions Options{};

  bool operator==(const QueuedRequestMetadata&) const = default;
};

/// An application's policy for queued requests that failed, in place of the built-in one. It is told of every failure
/// and decides alone: the queue goes on by itself only after a request whose ShouldHandleError is false. Called on the
/// native client's thread.
class IMetagameConnectionQueueServerErrorHandler {
 public:
  virtual ~IMetagameConnectionQueueServerErrorHandler() = default;

  virtual void HandleQueuedRequestFailure(const QueuedRequestMetadata& requestMetadata,
                                          const MetagameServerError& error) = 0;
};

struct MetagameConnectionOptions {
  std::string Host{};
  std::int32_t Port = 0;
  std::shared_ptr<IMetagameConnectionQueueServerErrorHandler> CustomQueueServerErrorHandler{};
  /// Sent in the handshake, beside the device's and the account's entries.
  std::shared_ptr<Metagame::HandshakeParameters> HandshakeParameters =
      std::make_shared<Metagame::HandshakeParameters>();
  /// A certificate-authority file among the application's assets, which the server's chain must lead to. Without one
  /// the system's trust store decides. Either way the connection is TLS, and the certificate must name Host.
  std::optional<std::string> CertificateName{};
  /// Attempts after a failed one.
  std::int32_t ConnectionRetries = 0;
  std::int32_t ConnectionTimeoutInSeconds = 4;
  bool IsAutomaticReconnectionEnabled = true;
  /// Drops cancelled requests from the head of the queue instead of sending them.
  bool RemoveCanceledQueuedRequests = false;
};

class IMetagameClientOptions {
 public:
  virtual ~IMetagameClientOptions() = default;

  [[nodiscard]] virtual std::string Host() const = 0;
  [[nodiscard]] virtual std::int32_t Port() const = 0;
  [[nodiscard]] virtual std::shared_ptr<Metagame::HandshakeParameters> HandshakeParameters() const = 0;
  [[nodiscard]] virtual std::int32_t ConnectionRetries() const = 0;
  [[nodiscard]] virtual bool EnableReconnect() const = 0;
  [[nodiscard]] virtual std::optional<std::string> CertificateName() const = 0;
  /// In seconds.
  [[nodiscard]] virtual std::int32_t ConnectionTimeout() const = 0;
};

struct MetagameClientOptions final : IMetagameClientOptions {
  MetagameClientOptions(std::string host, std::int32_t port, std::shared_ptr<Metagame::HandshakeParameters> handshake,
                        std::int32_t connectionRetries, bool enableReconnect,
                        std::optional<std::string> certificateName, std::int32_t connectionTimeout)
      : HostValue(std::move(host)),
        PortValue(port),
        Handshake(std::move(handshake)),
        Retries(connectionRetries),
        Reconnect(enableReconnect),
        Certificate(std::move(certificateName)),
        Timeout(connectionTimeout) {}

  [[nodiscard]] std::string Host() const override { return HostValue; }
  [[nodiscard]] std::int32_t Port() const override { return PortValue; }
  [[nodiscard]] std::shared_ptr<Metagame::HandshakeParameters> HandshakeParameters() const override {
    return Handshake;
  }
  [[nodiscard]] std::int32_t ConnectionRetries() const override { return Retries; }
  [[nodiscard]] bool EnableReconnect() const override { return Reconnect; }
  [[nodiscard]] std::optional<std::string> CertificateName() const override { return Certificate; }
  [[nodiscard]] std::int32_t ConnectionTimeout() const override { return Timeout; }

  std::string HostValue;
  std::int32_t PortValue;
  std::shared_ptr<Metagame::HandshakeParameters> Handshake;
  std::int32_t Retries;
  bool Reconnect;
  std::optional<std::string> Certificate;
  std::int32_t Timeout;
  /// Nothing reads it.
  std::optional<CorvanaPlatformOptions> Options;
};

/// The same handshake map, not a copy.
[[nodiscard]] inline MetagameClientOptions ToMetagameClientOptions(const MetagameConnectionOptions& options) {
  return {options.Host,
          options.Port,
          options.HandshakeParameters,
          options.ConnectionRetries,
          options.IsAutomaticReconnectionEnabled,
          options.CertificateName,
          options.ConnectionTimeoutInSeconds};
}

}  // namespace Corvana::Platform::Metagame
