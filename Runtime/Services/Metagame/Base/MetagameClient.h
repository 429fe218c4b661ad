#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Metagame/IMetagameClient.h"
#include "API/Telemetry/IPlatformMetrics.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaClient.h"
#include "base/EntryGate.h"
#include "base/Mutex.h"

namespace Corvana::Platform::Metagame {

class MetagameError;

/// The SDK's client of one game server: the handshake's entries, a bounded number of attempts, and the native
/// client's states as five status callbacks. Its handler runs on the native client's thread.
class MetagameClient final : public IMetagameClient, public std::enable_shared_from_this<MetagameClient> {
 public:
  MetagameClient(std::string host, std::int32_t port, std::shared_ptr<Quenza::IQuenzaClient> client,
                 const IPlatformDeviceInfo& deviceInfo, const IPlatformIdentification& identification,
                 std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IHistogram> requestDurationHistogram,
                 std::int32_t connectionRetries, std::shared_ptr<HandshakeParameters> handshakeOpts);

  [[nodiscard]] std::shared_ptr<IMetagameClientStatusHandler> StatusHandler() const override;
  void SetStatusHandler(const std::shared_ptr<IMetagameClientStatusHandler>& handler) override;

  using IMetagameClient::Request;
  void Request(const std::string& route, const Quenza::Encodable& parameters, AnswerDecoder decode, Success success,
               Failure failure) override;
  [[nodiscard]] Base::Subscription Subscribe(const std::string& route, AnswerDecoder decode, Success callback) override;
  void Unsubscribe(const std::string& route) override;

  [[nodiscard]] bool IsConnected() const override;
  void Connect() override;
  void Reconnect() override;
  void Disconnect() override;
  void ForceDisconnect() override;
  void ClearCallbacks() override;
  void Destroy() override;

  [[nodiscard]] std::optional<PlayerAccount> Account() const override;
  void SetAccount(std::optional<PlayerAccount> account) override;

  [[nodiscard]] static std::shared_ptr<MetagameError> CreateMetagameError(const Quenza::QuenzaError& error);

 private:
  enum class Mode { Connect, Reconnect };

  /// The handler that hears the native client's states, numbered so that one that has been replaced or has stopped
  /// can't stop another.
  struct Listener {
    Mode Handling = Mode::Connect;
    std::uint64_t Number = 0;
    bool IsListening = false;
  };

  /// Asks the native client to connect, with the handler of the mode in place of any other once it accepts.
  void Attempt(Mode mode);
  /// The native client refused an attempt: the handler before it goes on listening. When none listened while the
  /// native client connected by itself, the attempt's handler stays and hears the state now. False when the refusal
  /// stands.
  [[nodiscard]] bool TakeRefusal(const Listener& attempt, const Listener& before, Quenza::IQuenzaClient& native);
  void StateChanged(Quenza::QuenzaNetWorkState state, const std::optional<Quenza::NetworkError>& error);
  void ReportConnected(Mode mode);
  /// Calls the status handler with `call`, unless the client is destroyed. The handler is read and called inside the
  /// gate that Destroy closes, so that once Destroy has returned nothing is reported.
  template <class Call>
  void Report(Call call);
  void StopListening(std::uint64_t number);
  [[nodiscard]] bool IsListening() const;
  [[nodiscard]] std::shared_ptr<Quenza::IQuenzaClient> Native() const;
  [[nodiscard]] HandshakeParameters& Handshake() REQUIRES(mutex) { return *handshakeOpts; }

  /// Closed by Destroy, which waits for the reports under way on other threads.
  Base::EntryGate reporting{true};
  mutable Base::Mutex mutex;
  std::shared_ptr<Quenza::IQuenzaClient> client GUARDED_BY(mutex);
  const std::shared_ptr<IPlatformLogger> logger;
  const std::string host;
  const std::int32_t port;
  const std::int32_t connectionRetries;
  std::int32_t remainingAttempts GUARDED_BY(mutex) = 0;
  /// The options' own map, whose entries are written and copied under the lock, through Handshake.
  const std::shared_ptr<HandshakeParameters> handshakeOpts;
  const std::shared_ptr<IHistogram> requestDurationHistogram;
  std::optional<PlayerAccount> account GUARDED_BY(mutex);
  std::weak_ptr<IMetagameClientStatusHandler> statusHandler GUARDED_BY(mutex);
  /// One subscription for the client's life, so that no report falls between two; the listener says who hears it.
  Base::Subscription stateSubscription GUARDED_BY(mutex);
  bool isSubscribed GUARDED_BY(mutex) = false;
  Listener listener GUARDED_BY(mutex);
  std::uint64_t lastListener GUARDED_BY(mutex) = 0;
  /// Whether the native client's connection of now was reported. A connection that it made by itself may be reported
  /// both by the attempt that finds it and by its own report on its way, and is reported once.
  bool isConnectionReported GUARDED_BY(mutex) = false;
};

class MetagameClientBuilder {
 public:
  MetagameClientBuilder(std::shared_ptr<IMetagameClientOptions> clientOptions,
                        std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                        std::shared_ptr<IPlatformIdentification> identification,
                        std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IHistogram> requestDurationHistogram);

  /// The native client calls back on the library's thread, and speaks snake case.
  [[nodiscard]] std::shared_ptr<IMetagameClient> Build() const;

  [[nodiscard]] std::shared_ptr<Quenza::IQuenzaQueueDispatcher> Dispatcher() const {
    return QuenzaBinding->QueueDispatcher();
  }

  std::shared_ptr<IMetagameClientOptions> ClientOptions;
  std::shared_ptr<IPlatformLogger> Logger;
  std::shared_ptr<IPlatformDeviceInfo> PlatformDeviceInfo;
  std::shared_ptr<IPlatformIdentification> Identification;
  std::shared_ptr<Quenza::IQuenzaBinding> QuenzaBinding;
  std::shared_ptr<IHistogram> RequestDurationHistogram;
};

/// The JSON settings of the real-time service: keys in snake case, every capital its own word.
struct SnakeCaseContractResolver {
  [[nodiscard]] static std::string ToSnakeCase(std::string_view text) { return Base::ToSnakeCaseEachCapital(text); }
  [[nodiscard]] static Base::JsonOptions Settings() { return {.Naming = Base::JsonNaming::SnakeCaseEachCapital}; }
};

}  // namespace Corvana::Platform::Metagame
