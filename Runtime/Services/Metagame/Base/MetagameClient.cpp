#include "Runtime/Services/Metagame/Base/MetagameClient.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Metagame/MetagameError.h"
#include "Runtime/Services/Metagame/Quenza/Serializers.h"

namespace Corvana::Platform::Metagame {
namespace {

using Quenza::QuenzaClientState;
using Quenza::QuenzaNetWorkState;

const std::shared_ptr<IMetagameClientStatusHandler> NullHandler = std::make_shared<NullMetagameClientStatusHandler>();

/// The clients whose reports this thread is inside, innermost last: a Destroy from a status handler doesn't wait for
/// the report that called it.
thread_local std::vector<const MetagameClient*> reportsOfThisThread;

}  // namespace

MetagameClient::MetagameClient(std::string host, std::int32_t port, std::shared_ptr<Quenza::IQuenzaClient> client,
                               const IPlatformDeviceInfo& deviceInfo, const IPlatformIdentification& identification,
                               std::shared_ptr<IPlatformLogger> logger,
                               std::shared_ptr<IHistogram> requestDurationHistogram, std::int32_t connectionRetries,
                               std::shared_ptr<HandshakeParameters> handshakeOpts)
    : client(std::move(client)),
      logger(std::move(logger)),
      host(std::move(host)),
      port(port),
      connectionRetries(connectionRetries),
      handshakeOpts(handshakeOpts ? std::move(handshakeOpts) : std::make_shared<HandshakeParameters>()),
      requestDurationHistogram(std::move(requestDurationHistogram)) {
  const RegionInfo region = deviceInfo.Region();
  this->handshakeOpts->Set("fiu", identification.DeviceId());
  this->handshakeOpts->Set("bundleId", identification.BundleId());
  this->handshakeOpts->Set("deviceType", deviceInfo.Model());
  this->handshakeOpts->Set("language", region.LanguageCode);
  this->handshakeOpts->Set("osVersion", deviceInfo.System().Version);
  this->handshakeOpts->Set("region", region.CountryCode);
}

std::shared_ptr<IMetagameClientStatusHandler> MetagameClient::StatusHandler() const {
  const Base::MutexLock lock(mutex);
  auto handler = statusHandler.lock();
  return handler ? handler : NullHandler;
}

void MetagameClient::SetStatusHandler(const std::shared_ptr<IMetagameClientStatusHandler>& handler) {
  const Base::MutexLock lock(mutex);
  statusHandler = handler;
}

std::shared_ptr<Quenza::IQuenzaClient> MetagameClient::Native() const {
  const Base::MutexLock lock(mutex);
  return client;
}

bool MetagameClient::IsConnected() const {
  const auto native = Native();
  return native && native->State() == QuenzaClientState::Connected;
}

std::optional<PlayerAccount> MetagameClient::Account() const {
  const Base::MutexLock lock(mutex);
  return account;
}

void MetagameClient::SetAccount(std::optional<PlayerAccount> value) {
  const Base::MutexLock lock(mutex);
  account = std::move(value);
}

void MetagameClient::Connect() {
  if (!Native()) return;
  std::optional<PlayerAccount> credentials;
  {
    const Base::MutexLock lock(mutex);
    remainingAttempts = connectionRetries + 1;
    credentials = account;
  }
  if (!credentials) {
    logger->LogWarning(
        "Account was not set on MetagameClient so authentication handshake parameters will not be sent.");
  } else {
    const Base::MutexLock lock(mutex);
    Handshake().Set("tenantID", credentials->TenantId);
    Handshake().Set("accountID", credentials->Id);
    Handshake().Set("securityToken", credentials->SecurityToken);
  }
  Attempt(Mode::Connect);
}

void MetagameClient::Reconnect() {
  if (!Native()) return;
  {
    const Base::MutexLock lock(mutex);
    remainingAttempts = connectionRetries + 1;
  }
  Attempt(Mode::Reconnect);
}

void MetagameClient::Attempt(Mode mode) {
  const auto native = Native();
  if (!native) return;
  HandshakeParameters handshake;
  Listener before;
  Listener attempt;
  {
    const Base::MutexLock lock(mutex);
    handshake = Handshake();
    --remainingAttempts;
    if (!std::exchange(isSubscribed, true)) {
      stateSubscription =
          native->NetWorkStateChangedEvent().Subscribe(Weakly(weak_from_this(), &MetagameClient::StateChanged));
    }
    // Already the attempt's, so that what the native client reports as soon as it accepts is heard.
    before = listener;
    attempt = {.Handling = mode, .Number = ++lastListener, .IsListening = true};
    listener = attempt;
  }
  logger->LogDebug("MetagameClient will connect to host '{0}' on port '{1}'.", host, port);
  try {
    native->Connect(host, port, handshake);
  } catch (const std::exception&) {
    if (!TakeRefusal(attempt, before, *native)) throw;
  }
}

bool MetagameClient::TakeRefusal(const Listener& attempt, const Listener& before, Quenza::IQuenzaClient& native) {
  const QuenzaClientState state = native.State();
  {
    const Base::MutexLock lock(mutex);
    // A later attempt has taken over, and hears for both.
    if (listener.Number != attempt.Number) return false;
    if (before.IsListening || (state != QuenzaClientState::Connecting && state != QuenzaClientState::Connected)) {
      listener = before;
      return false;
    }
  }
  if (state == QuenzaClientState::Connected) ReportConnected(attempt.Handling);
  return true;
}

void MetagameClient::StopListening(std::uint64_t number) {
  const Base::MutexLock lock(mutex);
  if (listener.Number == number) listener.IsListening = false;
}

bool MetagameClient::IsListening() const {
  const Base::MutexLock lock(mutex);
  return listener.IsListening;
}

template <class Call>
void MetagameClient::Report(Call call) {
  if (!reporting.TryEnter()) return;
  struct Inside {
    Base::EntryGate& Gate;
    ~Inside() {
      reportsOfThisThread.pop_back();
      Gate.Leave();
    }
  };
  reportsOfThisThread.push_back(this);
  const Inside inside{reporting};
  call(*StatusHandler());
}

void MetagameClient::ReportConnected(Mode mode) {
  {
    const Base::MutexLock lock(mutex);
    if (std::exchange(isConnectionReported, true)) return;
  }
  Report([this, mode](IMetagameClientStatusHandler& handler) {
    if (mode == Mode::Connect) return handler.OnConnected(*this);
    handler.OnReconnected(*this);
  });
}

void MetagameClient::StateChanged(QuenzaNetWorkState state, const std::optional<Quenza::NetworkError>& error) {
  Listener heard;
  {
    const Base::MutexLock lock(mutex);
    // Whoever hears it, the connection is over, and the next one is reported again.
    if (state == QuenzaNetWorkState::FailToConnect || state == QuenzaNetWorkState::Disconnected ||
        state == QuenzaNetWorkState::Kicked) {
      isConnectionReported = false;
    }
    if (!listener.IsListening) return;
    heard = listener;
  }
  if (heard.Handling == Mode::Connect) {
    logger->LogDebug("MetagameClient (on connect) observed change to network state '{0}'.", Base::EnumName(state));
  } else {
    logger->LogDebug("MetagameClient (on reconnect) observed change to network state '{0}'.", Base::EnumName(state));
  }
  const auto native = Native();
  const auto isClosed = [&native] {
    const QuenzaClientState current = native ? native->State() : QuenzaClientState::Inited;
    return current == QuenzaClientState::Inited || current == QuenzaClientState::Disconnecting;
  };
  switch (state) {
    case QuenzaNetWorkState::FailToConnect: {
      StopListening(heard.Number);
      bool shouldRetry = false;
      {
        const Base::MutexLock lock(mutex);
        shouldRetry = remainingAttempts > 0;
      }
      if (!shouldRetry) {
        return Report([this, &error](IMetagameClientStatusHandler& handler) {
          handler.OnFailedToConnect(*this, error.value_or(Quenza::NetworkError{}));
        });
      }
      try {
        return Attempt(heard.Handling);
      } catch (const std::exception& refused) {
        // Unless an attempt of the app's has begun meanwhile, which reports for itself.
        if (IsListening()) return;
        return Report([this, &refused](IMetagameClientStatusHandler& handler) {
          handler.OnFailedToConnect(*this, {"QZN-LIB-INT", refused.what()});
        });
      }
    }
    case QuenzaNetWorkState::Connected: return ReportConnected(heard.Handling);
    case QuenzaNetWorkState::Disconnected:
      if (!isClosed()) return;
      StopListening(heard.Number);
      return Report([this, &error](IMetagameClientStatusHandler& handler) { handler.OnDisconnected(*this, error); });
    case QuenzaNetWorkState::Kicked:
      if (!isClosed()) return;
      StopListening(heard.Number);
      return Report([this](IMetagameClientStatusHandler& handler) { handler.OnKicked(*this); });
    case QuenzaNetWorkState::Closed:
    case QuenzaNetWorkState::Connecting:
    case QuenzaNetWorkState::Timeout:
    case QuenzaNetWorkState::Error: return;
  }
}

void MetagameClient::Disconnect() {
  const auto native = Native();
  if (!native) return;
  logger->LogDebug("MetagameClient will disconnect");
  {
    const Base::MutexLock lock(mutex);
    listener = {.Number = ++lastListener};
    isConnectionReported = false;
  }
  native->Disconnect();
}

void MetagameClient::ForceDisconnect() {
  const auto native = Native();
  if (!native) return;
  logger->LogDebug("MetagameClient will disconnect forcefully.");
  native->Disconnect();
}

void MetagameClient::ClearCallbacks() {
  const Base::MutexLock lock(mutex);
  statusHandler.reset();
}

void MetagameClient::Destroy() {
  ClearCallbacks();
  std::shared_ptr<Quenza::IQuenzaClient> native;
  Base::Subscription removed;
  {
    const Base::MutexLock lock(mutex);
    native = std::exchange(client, nullptr);
    removed = std::move(stateSubscription);
    listener = {.Number = ++lastListener};
  }
  if (native) native->Dispose();
  // A report under way on another thread ends before Destroy returns; those of this thread are its caller's.
  reporting.Close(static_cast<int>(std::ranges::count(reportsOfThisThread, this)));
}

void MetagameClient::Request(const std::string& route, const Quenza::Encodable& parameters, AnswerDecoder decode,
                             Success success, Failure failure) {
  const auto native = Native();
  if (!native) return failure(ExitedError());
  const auto start = std::chrono::steady_clock::now();
  const auto observe = [histogram = requestDurationHistogram, route, start](bool succeeded) {
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!histogram || elapsed.count() <= 0) return;
    try {
      histogram->Observe(elapsed.count(), {{"route", route}, {"success", succeeded ? "true" : "false"}});
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): no metric may cost the caller its answer.
    }
  };
  native->Request(
      route, parameters, std::move(decode),
      [observe, success = std::move(success)](const AnswerBox& answer) {
        observe(true);
        success(answer);
      },
      [observe, failure](const Quenza::QuenzaError& error) {
        observe(false);
        failure(CreateMetagameError(error));
      },
      -1);
}

Base::Subscription MetagameClient::Subscribe(const std::string& route, AnswerDecoder decode, Success callback) {
  if (const auto native = Native()) return native->OnRoute(route, std::move(decode), std::move(callback));
  return {};
}

void MetagameClient::Unsubscribe(const std::string& route) {
  if (const auto native = Native()) native->OffRoute(route);
}

std::shared_ptr<MetagameError> MetagameClient::CreateMetagameError(const Quenza::QuenzaError& error) {
  MetagameMetadata metadata;
  if (error.Metadata) {
    for (const auto& [key, value] : *error.Metadata) metadata.Set(key, value);
  }
  return std::make_shared<MetagameError>(error.Code, error.Msg, std::move(metadata));
}

MetagameClientBuilder::MetagameClientBuilder(std::shared_ptr<IMetagameClientOptions> clientOptions,
                                             std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                                             std::shared_ptr<IPlatformIdentification> identification,
                                             std::shared_ptr<IPlatformLogger> logger,
                                             std::shared_ptr<IHistogram> requestDurationHistogram)
    : ClientOptions(std::move(clientOptions)),
      Logger(std::move(logger)),
      PlatformDeviceInfo(std::move(deviceInfo)),
      Identification(std::move(identification)),
      QuenzaBinding(std::make_shared<Quenza::QuenzaBinding>()),
      RequestDurationHistogram(std::move(requestDurationHistogram)) {}

std::shared_ptr<IMetagameClient> MetagameClientBuilder::Build() const {
  const auto native = Quenza::QuenzaClient::Create(ClientOptions->EnableReconnect(), ClientOptions->CertificateName(),
                                                   ClientOptions->ConnectionTimeout(), Dispatcher(), QuenzaBinding);
  native->SetSerializerFactory(std::make_shared<Quenza::SerializerFactory>(SnakeCaseContractResolver::Settings()));
  return std::make_shared<MetagameClient>(ClientOptions->Host(), ClientOptions->Port(), native, *PlatformDeviceInfo,
                                          *Identification, Logger, RequestDurationHistogram,
                                          ClientOptions->ConnectionRetries(), ClientOptions->HandshakeParameters());
}

}  // namespace Corvana::Platform::Metagame
