#include "Runtime/Services/RemoteConfig/RemoteConfig.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "API/SafeDateTime/SafeDateTime.h"
#include "API/SecureNetworking/SecureNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Services/RemoteConfig/RemoteConfigAndroidBinding.h"
#include "Runtime/Services/RemoteConfig/RemoteConfigEngineListener.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::RemoteConfig {
namespace {

/// After a pause this long, a return to the foreground downloads the document again.
constexpr float DownloadInterval = 660;

float RealTimeSinceStartup() { return static_cast<float>(Engine::Time::Current().RealTimeSinceStartup().count()); }

}  // namespace

std::shared_ptr<void> RemoteConfig::FindConfigRoot(std::string_view document, const std::string& rootElement,
                                                   const TypedReader& reader) {
  try {
    const Base::Json root = Base::ParseJson(document);
    if (!root.is_object()) throw Base::JsonError("The document is not a JSON object.");
    const auto member = root.find(rootElement);
    if (member == root.end()) return nullptr;
    if (!member->is_string()) return reader.Read(Base::JsonReader(*member));
    // A text holds the value's JSON, and blank text or null holds nothing.
    const auto& text = member->get_ref<const std::string&>();
    if (Base::IsBlank(text)) return nullptr;
    const Base::Json value = Base::ParseJson(text);
    return value.is_null() ? nullptr : reader.Read(Base::JsonReader(value));
  } catch (const std::exception& error) {
    Base::Console::Error("[RemoteConfig] Could not deserialize server response. Error={0}", error.what());
    return nullptr;
  }
}

std::shared_ptr<RemoteConfig> RemoteConfig::Create(RemoteConfigOptions config,
                                                   std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                                                   std::shared_ptr<IPlatformIdentification> identification,
                                                   HTTPClientGet clientGet) {
  std::shared_ptr<RemoteConfig> remoteConfig(
      new RemoteConfig(std::move(config), std::move(deviceInfo), std::move(identification), std::move(clientGet)));
  RemoteConfigEngineListener::CreateWithObserver(remoteConfig);
  return remoteConfig;
}

RemoteConfig::RemoteConfig(RemoteConfigOptions config, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                           std::shared_ptr<IPlatformIdentification> identification, HTTPClientGet clientGet)
    : config(std::move(config)),
      credentials(RemoteConfigApiCredentials::DefaultCredentials(this->config)),
      deviceInfo(std::move(deviceInfo)),
      identification(std::move(identification)),
      // Only this object calls the default, so it is there whenever that runs.
      httpClientGet(clientGet ? std::move(clientGet)
                              : HTTPClientGet([this](const auto&... arguments) { DefaultDownload(arguments...); })),
      nativeBinding(std::make_unique<RemoteConfigAndroidBinding>()) {}

PlatformEnvironment RemoteConfig::Environment() const {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the constructor refuses options without the platform's.
  return config.Options->Environment;
}

std::string RemoteConfig::PrefsKeyCacheData() const {
  return "RemoteConfig.CacheData." + Base::EnumName(Environment());
}

const std::string& RemoteConfig::Data() const {
  if (dataCached.empty()) dataCached = Engine::StoredSettings::Current().GetText(PrefsKeyCacheData()).value_or("");
  return dataCached;
}

void RemoteConfig::SetData(const std::string& document) {
  Engine::StoredSettings& stored = Engine::StoredSettings::Current();
  stored.Set(PrefsKeyCacheData(), document);
  stored.Flush();
  dataCached = document;
}

std::shared_ptr<void> RemoteConfig::GetObject(const std::string& rootElement, const TypedReader& reader,
                                              std::shared_ptr<void> defaultValue) {
  Engine::RequireMainThread();
  if (const auto cached = objectCache.find(rootElement);
      cached != objectCache.end() && cached->second.Type == reader.Type) {
    return cached->second.Object;
  }
  if (!defaultValue) defaultValue = reader.MakeEmpty();
  const std::string& document = Data();
  if (document.empty()) return defaultValue;
  std::shared_ptr<void> value = FindConfigRoot(document, rootElement, reader);
  return objectCache.insert_or_assign(rootElement, CachedObject{reader.Type, value ? std::move(value) : defaultValue})
      .first->second.Object;
}

NameValueCollection RemoteConfig::GetQueryParameters() const {
  Engine::RequireMainThread();
  // Empty values stay here; the query that goes on the wire leaves them out.
  const RegionInfo region = deviceInfo->Region();
  const std::string buildNumber = identification->GameBuildNumber();
  NameValueCollection query{
      {"region", region.CountryCode},
      {"language", region.LanguageCode},
      {"os_v", deviceInfo->System().Version},
      {"device_type", deviceInfo->Model()},
      {"adid", identification->AdId()},
      {"activation_date", identification->FirstInstall().GameInstallDate().ToDateString()},
      {"fiu", identification->DeviceId()},
      {"fresh_install", Base::BoolText(identification->IsFirstSession())},
      {"platform", nativeBinding->PlatformIdentifier()},
      {"lib_v", identification->PlatformVersion()},
      {"game_v", identification->GameVersion()},
      {"bundle_id", identification->BundleId()},
      {"build_n", buildNumber == "0" ? "1" : buildNumber},
      {"player_id", identification->Player().AccountId},
      {"project_id", identification->GameTokenId()},
      {"project_environment", std::string(ToLowercaseString(Environment()))},
  };
  for (const auto& parameters : customParametersList) {
    for (const auto& [name, values] : parameters->Entries()) {
      for (const std::string& value : values) query.Add(name, value);
    }
  }
  return query;
}

void RemoteConfig::AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters) {
  Engine::RequireMainThread();
  if (!customParameters || customParameters->Entries().empty() ||
      std::ranges::find(customParametersList, customParameters) != customParametersList.end()) {
    return;
  }
  customParametersList.push_back(std::move(customParameters));
}

void RemoteConfig::ForceUpdate() {
  Engine::RequireMainThread();
  if (isDownloading) shouldDownloadAgain = true;
  SetData("");
  objectCache.clear();
  Download();
}

void RemoteConfig::UpdateLocalConfig(const std::string& newConfig) {
  Engine::RequireMainThread();
  if (newConfig == Data()) return configUnchanged.Raise();
  SetData(newConfig);
  objectCache.clear();
  nativeBinding->UpdateData(newConfig);
  configChanged.Raise();
}

void RemoteConfig::Dispose() { RemoteConfigEngineListener::Dispose(); }

void RemoteConfig::OnStart() {
  Download();
  if (!Data().empty()) nativeBinding->UpdateData(Data());
}

void RemoteConfig::OnPause(bool paused) {
  if (!paused && RealTimeSinceStartup() - downloadTime > DownloadInterval) Download();
}

void RemoteConfig::Download() {
  if (isDownloading) return;
  // A handler may drop the last owner.
  const auto self = shared_from_this();
  isDownloading = true;
  downloadTime = RealTimeSinceStartup();
  const NameValueCollection query = GetQueryParameters();
  // This starts trusted time in a new run.
  static_cast<void>(Corvana::Services::SafeDateTime::UtcNow());
  downloadStarted.Raise();
  // A download function that calls back twice is heard once.
  const auto answered = [self, isAnswered = std::make_shared<bool>(false)](bool success, const std::string& response) {
    if (!std::exchange(*isAnswered, true)) self->OnDownloaded(success, response);
  };
  httpClientGet(credentials.Endpoint, "/config", credentials.User, credentials.Password, answered, query);
}

void RemoteConfig::OnDownloaded(bool success, const std::string& response) {
  isDownloading = false;
  if (std::exchange(shouldDownloadAgain, false)) return Download();
  if (success) {
    UpdateLocalConfig(response);
    downloadFinished.Raise();
  } else {
    downloadFailed.Raise(response);
  }
}

void RemoteConfig::DefaultDownload(const std::string& url, const std::string& path, const std::string& login,
                                   const std::string& password, std::function<void(bool, const std::string&)> callback,
                                   const NameValueCollection& query) const {
  using Jyv::Modules::SecureNetworking;
  const auto answer = [self = shared_from_this(), callback](const std::optional<SecureNetworking::Response>& response) {
    if (!response || !response->IsSuccess()) return callback(false, response ? response->DataAsText() : "");
    // Not modified: the stored document is still the one.
    callback(true, response->StatusCode() == 304 ? self->Data() : response->DataAsText());
  };
  try {
    Engine::WebRequest request =
        SecureNetworking::CreateRequest(url, path, "GET", login, password, std::nullopt, query, std::nullopt);
    request.LargestBody = PlatformServices::LargestAnswer;
    SecureNetworking::GetResponse(std::move(request), answer);
  } catch (const std::invalid_argument&) {
    // The endpoint's setting makes no address, so nothing could be sent.
    callback(false, "");
  }
}

}  // namespace Corvana::Platform::RemoteConfig
