#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "API/Account/AccountErrors.h"
#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Metagame/IMetagameConnection.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "base/Guarded.h"
#include "base/Mutex.h"

namespace Quenza {
class IQuenzaBinding;
}  // namespace Quenza

namespace Corvana::Platform {

class IPlatformAccountManagerInternal;

namespace Metagame {
class MetagameRequestHandler;
}  // namespace Metagame

/// The real-time connection, over one metagame client and one request handler.
class MetagameConnection final : public Metagame::IMetagameConnection,
                                 public Metagame::IMetagameClientStatusHandler,
                                 public std::enable_shared_from_this<MetagameConnection> {
 public:
  /// Neither connects nor sends. Without a binding the native library's own is used; a test plays the library
  /// through one of its own.
  [[nodiscard]] static std::shared_ptr<MetagameConnection> Create(
      std::shared_ptr<IPlatformAccountManagerInternal> accountManager, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
      std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger,
      std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<IPlatformTelemetry> telemetry,
      Metagame::MetagameConnectionOptions options, std::shared_ptr<::Quenza::IQuenzaBinding> binding = nullptr);

  [[nodiscard]] bool IsConnected() const override;

  [[nodiscard]] Base::Event<>& OnConnectedEvent() override { return onConnected; }
  [[nodiscard]] Base::Event<>& OnReconnectedEvent() override { return onReconnected; }
  [[nodiscard]] Base::Event<>& OnKickedEvent() override { return onKicked; }
  [[nodiscard]] Base::Event<const Metagame::MetagameConnectionError*>& OnDisconnectedEvent() override {
    return onDisconnected;
  }
  [[nodiscard]] Base::Event<const Metagame::MetagameConnectionError&>& OnFailedToConnectEvent() override {
    return onFailedToConnect;
  }

  [[nodiscard]] std::shared_ptr<Metagame::IMetagameConnectionQueueServerErrorHandler> QueueServerErrorHandler()
      const override;
  void SetQueueServerErrorHandler(
      std::shared_ptr<Metagame::IMetagameConnectionQueueServerErrorHandler> handler) override;

  void CancelQueuedRequest(std::int32_t requestIdentifier) override;
  void ClearRouteSubscriptions(const std::string& route) override;
  void ClearAllSubscriptions() override;

  [[nodiscard]] Engine::Task<Result<>> Connect() override;
  void Disconnect(bool isForceful) override;
  /// Fails what waits with "quenza exited"; afterwards nothing is raised and requests fail at once.
  void Dispose();

  void OnConnected(Metagame::IMetagameClient& client) override;
  void OnFailedToConnect(Metagame::IMetagameClient& client, const Quenza::NetworkError& error) override;
  void OnReconnected(Metagame::IMetagameClient& client) override;
  void OnDisconnected(Metagame::IMetagameClient& client, const std::optional<Quenza::NetworkError>& error) override;
  void OnKicked(Metagame::IMetagameClient& client) override;

 protected:
  Engine::Task<Metagame::Answer> SendOffQueue(std::string route, Metagame::ParametersSource parameters,
                                              Metagame::AnswerDecoder decode) override;
  std::pair<Metagame::QueuedRequestMetadata, Engine::Task<Metagame::Answer>> SendQueued(
      std::string route, Metagame::ParametersSource parameters, Metagame::AnswerDecoder decode,
      Metagame::QueuedRequestOptions options) override;
  Base::Subscription SubscribeDecoded(const std::string& route, Metagame::AnswerDecoder decode,
                                      Metagame::IMetagameClient::Success callback) override;

 private:
  MetagameConnection(std::shared_ptr<IPlatformAccountManagerInternal> accountManager,
                     std::shared_ptr<IPlatformLogger> logger, Metagame::MetagameConnectionOptions options);

  /// The connection alone holds it, so that a Connect waiting for the account ends when the connection goes.
  struct AuthenticationWait {
    Engine::CompletionSource<std::optional<PlatformAccountError>> Source;
    Base::Subscription Authenticated;
    Base::Subscription Failed;
  };
  struct AuthenticationState {
    AuthenticationStatus Status;
    /// While the status is Authenticating: completes with the account's error, or with nothing once authenticated;
    /// cancelled by Dispose. There is no time-out.
    Engine::Task<std::optional<PlatformAccountError>> Ended;
  };

  static Engine::Task<Result<>> Connecting(std::weak_ptr<MetagameConnection> weak);
  /// The status, read once this Connect listens for the end of the sign-in.
  [[nodiscard]] AuthenticationState WatchAuthentication();
  /// Joins the attempt under way, or starts one.
  [[nodiscard]] Engine::Task<Result<>> Attempt();
  /// Ends the attempt under way, if any.
  void Finish(const Result<>& result);
  void Fail(const Metagame::MetagameConnectionError& error);
  void SetupStatusHandler();

  Base::Event<> onConnected;
  Base::Event<> onReconnected;
  Base::Event<> onKicked;
  Base::Event<const Metagame::MetagameConnectionError*> onDisconnected;
  Base::Event<const Metagame::MetagameConnectionError&> onFailedToConnect;
  std::shared_ptr<Metagame::IMetagameClient> client;
  std::shared_ptr<Metagame::MetagameRequestHandler> requestHandler;
  const std::shared_ptr<IPlatformAccountManagerInternal> accountManager;
  const std::shared_ptr<IPlatformLogger> logger;
  const Metagame::MetagameConnectionOptions options;
  std::shared_ptr<ICounter> disconnectionsCounter;
  std::vector<Base::Subscription> logSubscriptions;

  /// Held while the client subscribes or unsubscribes, which calls nobody back.
  Base::Guarded<std::set<std::string>> subscribedRoutes;
  mutable Base::Mutex mutex;
  /// One for each Connect that waits for the sign-in.
  std::vector<AuthenticationWait> authenticationWaits GUARDED_BY(mutex);
  std::optional<Engine::CompletionSource<Result<>>> pendingConnect GUARDED_BY(mutex);
  bool isDisposed GUARDED_BY(mutex) = false;
};

}  // namespace Corvana::Platform
