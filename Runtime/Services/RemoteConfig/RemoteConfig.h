#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/RemoteConfig/IRemoteConfig.h"
#include "Runtime/Core/ApplicationEvents/EngineListener.h"
#include "Runtime/Services/RemoteConfig/INativeRemoteConfigBinding.h"
#include "Runtime/Services/RemoteConfig/RemoteConfigApiCredentials.h"

namespace Corvana::Platform::RemoteConfig {

/// Downloads the document when the engine starts and at a return to the foreground after 660 seconds, keeps it in the
/// stored settings per environment and hands each new one to the platform's side. Main thread only.
class RemoteConfig final : public IRemoteConfig,
                           public IEngineObserver,
                           public std::enable_shared_from_this<RemoteConfig> {
 public:
  /// Creates the listener whose start downloads the document. Throws std::invalid_argument when the options lack the
  /// platform's. Without a download function the service sends its own requests.
  [[nodiscard]] static std::shared_ptr<RemoteConfig> Create(RemoteConfigOptions config,
                                                            std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                                                            std::shared_ptr<IPlatformIdentification> identification,
                                                            HTTPClientGet clientGet = nullptr);

  Base::Subscription DownloadStarted(Callback<> handler) override { return downloadStarted.Subscribe(handler); }
  Base::Subscription DownloadFinished(Callback<> handler) override { return downloadFinished.Subscribe(handler); }
  Base::Subscription DownloadFailed(Callback<std::string> handler) override {
    return downloadFailed.Subscribe(handler);
  }
  Base::Subscription ConfigChanged(Callback<> handler) override { return configChanged.Subscribe(handler); }
  Base::Subscription ConfigUnchanged(Callback<> handler) override { return configUnchanged.Subscribe(handler); }

  [[nodiscard]] NameValueCollection GetQueryParameters() const override;
  void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters) override;
  void ForceUpdate() override;
  void UpdateLocalConfig(const std::string& newConfig) override;
  void Dispose() override;

  void OnStart() override;
  void OnPause(bool paused) override;

  /// The stored setting of the document.
  [[nodiscard]] std::string PrefsKeyCacheData() const;

 protected:
  [[nodiscard]] std::shared_ptr<void> GetObject(const std::string& rootElement, const TypedReader& reader,
                                                std::shared_ptr<void> defaultValue) override;

 private:
  struct CachedObject {
    std::type_index Type;
    std::shared_ptr<void> Object;
  };

  RemoteConfig(RemoteConfigOptions config, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
               std::shared_ptr<IPlatformIdentification> identification, HTTPClientGet clientGet);

  /// The value under the key as the reader reads it; null when there is none. A failure is written to the console.
  [[nodiscard]] static std::shared_ptr<void> FindConfigRoot(std::string_view document, const std::string& rootElement,
                                                            const TypedReader& reader);

  /// That of the platform's options, without which the constructor throws.
  [[nodiscard]] PlatformEnvironment Environment() const;
  [[nodiscard]] const std::string& Data() const;
  void SetData(const std::string& document);

  void Download();
  void OnDownloaded(bool success, const std::string& response);
  /// Sends the request through the simple HTTP utility.
  void DefaultDownload(const std::string& url, const std::string& path, const std::string& login,
                       const std::string& password, std::function<void(bool, const std::string&)> callback,
                       const NameValueCollection& query) const;

  Base::Event<> downloadStarted;
  Base::Event<> downloadFinished;
  Base::Event<std::string> downloadFailed;
  Base::Event<> configChanged;
  Base::Event<> configUnchanged;
  const RemoteConfigOptions config;
  const RemoteConfigApiCredentials credentials;
  const std::shared_ptr<IPlatformDeviceInfo> deviceInfo;
  const std::shared_ptr<IPlatformIdentification> identification;
  /// The collections that other services added, in that order.
  std::vector<std::shared_ptr<const NameValueCollection>> customParametersList;
  std::map<std::string, CachedObject, std::less<>> objectCache;
  const HTTPClientGet httpClientGet;
  const std::unique_ptr<INativeRemoteConfigBinding> nativeBinding;
  bool isDownloading = false;
  bool shouldDownloadAgain = false;
  /// Seconds of real time since the application started.
  float downloadTime = 0;
  mutable std::string dataCached;
};

}  // namespace Corvana::Platform::RemoteConfig
