#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Networking/IPlatformNetworkingBinding.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Core/Networking/PlatformEngineWebRequest.h"
#include "base/Event.h"

namespace Engine {
struct Url;
}  // namespace Engine

namespace Corvana::Platform {

class IHistogram;
class IPlatformAccountManagerInternal;
class IPlatformDeviceInfo;
class IPlatformIdentification;

class PlatformNetworking final : public IPlatformNetworkingInternal,
                                 public std::enable_shared_from_this<PlatformNetworking> {
 public:
  PlatformNetworking(std::shared_ptr<IPlatformThreading> threading, const IPlatformIdentification& identification,
                     const IPlatformDeviceInfo& deviceInfo, std::optional<PlatformNetworkingOptions> options = {},
                     std::unique_ptr<IPlatformNetworkingBinding> binding = GetNativeBinding());

  [[nodiscard]] static std::unique_ptr<IPlatformNetworkingBinding> GetNativeBinding();

  /// Empty for a method that has no name on the wire.
  [[nodiscard]] static std::string ParseHTTPMethodEnum(HTTPMethod method);

  // Set during the build. The logger is held weakly, because it sends its records through this client.
  void SetLogger(const std::weak_ptr<IPlatformLogger>& newLogger);
  void SetRequestDurationHistogram(std::shared_ptr<IHistogram> histogram) {
    requestDurationHistogram = std::move(histogram);
  }
  void HookToAccountManager(IPlatformAccountManagerInternal& accountManager);
  void UseSharedIWebRequest(std::shared_ptr<IPlatformEngineWebRequest> webRequest) {
    transport = std::move(webRequest);
  }

  void SendRawRequest(NetworkRequest request, RawCallback callback) override;

  using IPlatformNetworkingInternal::SetPlatformHeader;
  void SetPlatformHeader(const NameValueCollection& headers, bool isEnabledOnNative = true) override;
  [[nodiscard]] const HeaderStore& GetPlatformHeaders() const override { return persistentHeaders; }
  void RemovePlatformHeader(std::string_view key) override { persistentHeaders.Remove(key); }

 private:
  /// What every attempt of one request is built from.
  struct RequestInfo {
    /// With its query.
    std::string Url;
    std::string Method;
    NameValueCollection Headers;
    std::string Body;
    PlatformNetworkingOptions Options;
  };

  Task<> PerformRequest(RequestInfo info, RawCallback callback);
  [[nodiscard]] Engine::WebRequest BuildRequest(const RequestInfo& info, const Engine::Url& url) const;
  void RecordDuration(Base::TimeSpan duration, const std::string& method, const std::string& host,
                      IPlatformEngineWebRequestResponse& result) const;
  void OnAccountDataReceived(IPlayerAccount& account);

  const std::shared_ptr<IPlatformThreading> threading;
  const PlatformNetworkingOptions defaultOptions;
  const std::unique_ptr<IPlatformNetworkingBinding> binding;
  const std::string telemetryHost = PlatformServices::TelemetryHost.Name();
  std::set<std::string> platformHosts;
  HeaderStore persistentHeaders;
  std::shared_ptr<IPlatformEngineWebRequest> transport = std::make_shared<PlatformEngineWebRequest>();
  std::shared_ptr<IHistogram> requestDurationHistogram;
  WeakLogger logger;
  Base::Subscription accountSubscription;
};

}  // namespace Corvana::Platform
