#include "Runtime/Services/Configuration/ConfigurationManager.h"

#include <algorithm>
#include <utility>

#include "API/Configuration/ConfigurationErrors.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Networking/ServiceRoute.h"
#include "base/Text.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Configuration {
namespace {

using ::configuration::api::v1::GetConfigurationsResponse;
using google::protobuf::Struct;

constexpr const char* DefaultScope = "client-config";

/// Keys in their order, each with one value; a key set again keeps its place.
class QueryKeys {
 public:
  void Set(const std::string& key, std::optional<std::string> value) {
    const auto existing =
        std::ranges::find_if(entries, [&key](const auto& entry) { return Base::EqualsIgnoringCase(entry.first, key); });
    if (existing != entries.end()) {
      existing->second = std::move(value);
    } else {
      entries.emplace_back(key, std::move(value));
    }
  }

  [[nodiscard]] NameValueCollection Present() const {
    NameValueCollection collection;
    for (const auto& [key, value] : entries) {
      if (value) collection.Add(key, *value);
    }
    return collection;
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> entries;
};

template <class T>
std::exception_ptr Failure(const T& exception) {
  return std::make_exception_ptr(exception);
}

}  // namespace

void ConfigurationManager::Initialize(ConfigurationOptions options, std::shared_ptr<IPlatformNetworking> networkClient,
                                      std::shared_ptr<IPlatformIdentification> identification,
                                      std::shared_ptr<IPlatformDeviceInfo> deviceInfo, PlatformEnvironment environment,
                                      std::shared_ptr<IPlatformLogger> logger) {
  configurationGetRoute = PlatformServices::ConfigurationHost.Url("/v1/configurations");
  networking = std::move(networkClient);
  this->identification = std::move(identification);
  this->deviceInfo = std::move(deviceInfo);
  this->environment = environment;
  this->options = std::move(options);
  this->logger = std::move(logger);

  const auto& initialized = this->options->Initialized();
  if (this->options->DisableFetchOnInit()) return Notify(initialized, Result<>::Success());
  FetchFromRemote<Struct>([initialized](const Result<std::shared_ptr<Struct>>& result) {
    Notify(initialized, result.IsSuccessful() ? Result<>::Success() : Result<>::Error(result.Exception()));
  });
}

std::pair<std::shared_ptr<void>, bool> ConfigurationManager::GetByType(const ConfigurationType& type,
                                                                       std::shared_ptr<void> defaultConfig,
                                                                       std::optional<std::string> scope) {
  Engine::RequireMainThread();
  TypedRead read = Read(type, std::move(defaultConfig), ResolveScope(scope));
  return {std::move(read.Object), read.Found};
}

void ConfigurationManager::FetchManyFromRemote(Callback<Result<>> finished,
                                               std::optional<std::vector<std::string>> scopes,
                                               std::optional<AppFilters> appFilters) {
  Engine::RequireMainThread();
  std::vector<std::string> resolved = scopes.value_or(std::vector<std::string>());
  if (resolved.empty()) resolved.push_back(ResolveScope(std::nullopt));
  // What the answer holds is stored whether or not anybody waits for it.
  const auto store = [self = shared_from_this(),
                      resolved](const PlatformNetworkResponse<GetConfigurationsResponse>& response) {
    return self->Store(resolved, response);
  };
  SendOnRoute<GetConfigurationsResponse>(
      *networking, {.Route = {HTTPMethod::Get, configurationGetRoute}, .Query = QueryCollection(resolved, appFilters)},
      store, std::move(finished));
}

void ConfigurationManager::FetchByType(const ConfigurationType& type, Callback<Result<std::shared_ptr<void>>> finished,
                                       std::optional<std::string> scope, std::optional<AppFilters> appFilters) {
  Engine::RequireMainThread();
  const std::string resolved = ResolveScope(scope);
  const auto fetched = [self = shared_from_this(), type, resolved,
                        finished = std::move(finished)](const Result<>& result) {
    using Typed = Result<std::shared_ptr<void>>;
    if (!result.IsSuccessful()) return Notify(finished, Typed::Error(result.Exception()));
    TypedRead read = self->Read(type, nullptr, resolved);
    if (read.Found) return Notify(finished, Typed::Success(std::move(read.Object)));
    if (read.Error) return Notify(finished, Typed::Error(read.Error));
    Notify(finished, Typed::Error(Failure(ConfigurationApiException("Scope " + resolved + " not found"))));
  };
  FetchManyFromRemote(fetched, std::vector{resolved}, std::move(appFilters));
}

std::string ConfigurationManager::ResolveScope(const std::optional<std::string>& scope) const {
  if (scope && !scope->empty()) return *scope;
  const auto& defaultScope = options ? options->DefaultScope() : std::nullopt;
  return defaultScope && !defaultScope->empty() ? *defaultScope : DefaultScope;
}

ConfigurationManager::TypedRead ConfigurationManager::Read(const ConfigurationType& type,
                                                           std::shared_ptr<void> defaultConfig,
                                                           const std::string& scope) {
  const auto entry = cachedObject.find(scope);
  if (entry == cachedObject.end()) return {.Object = std::move(defaultConfig)};
  Scope& cached = entry->second;
  if (type.Id == typeid(Struct)) return {.Object = cached.Fetched, .Found = true};
  if (const auto typed = cached.Typed.find(type.Id); typed != cached.Typed.end())
    return {.Object = typed->second, .Found = true};
  // Always from the fetched scope, so that reading it as one type loses nothing for the next.
  try {
    auto object = type.Read(MessageToJson(*cached.Fetched));
    cached.Typed[type.Id] = object;
    return {.Object = std::move(object), .Found = true};
  } catch (const std::exception& failure) {
    logger->LogError(
        "Failed to deserialize cached configuration of scope '{0}'. Returning default config. Exception:\n{1}", scope,
        failure.what());
    return {.Object = std::move(defaultConfig),
            .Error = Failure(ConfigurationApiException("Failed to deserialize JSON object of scope '" + scope + "'",
                                                       std::current_exception()))};
  }
}

NameValueCollection ConfigurationManager::QueryCollection(const std::vector<std::string>& scopes,
                                                          const std::optional<AppFilters>& appFilters) const {
  const PlatformPlayer player = identification->Player();
  const RegionInfo region = deviceInfo->Region();
  QueryKeys keys;
  keys.Set("project", identification->GameTokenId());
  keys.Set("environment", std::string(ToLowercaseString(environment)));
  keys.Set("tenantId", identification->TenantId());
  keys.Set("playerId", player.AccountId);
  keys.Set("deviceModel", deviceInfo->Model());
  keys.Set("region", region.CountryCode);
  keys.Set("deviceLanguage", region.LanguageCode);
  keys.Set("gameVersion", identification->GameVersion());
  keys.Set("osVersion", deviceInfo->System().Version);
  keys.Set("buildNumber", identification->GameBuildNumber());
  keys.Set("sessionCount", std::to_string(identification->SessionCount()));
  keys.Set("activateDateTimestamp", std::to_string(identification->FirstInstall().GameInstallDate().UnixSeconds()));
  keys.Set("fiu", identification->DeviceId());
  keys.Set("platformType", "PLATFORM_TYPE_DEVICE");
  keys.Set("platform", "android");
  if (appFilters) {
    for (const auto& [key, value] : *appFilters) keys.Set(key, value);
  }
  NameValueCollection collection = keys.Present();
  for (const std::string& scope : scopes) collection.Add("configurationScopes", scope);
  return collection;
}

Result<> ConfigurationManager::Store(const std::vector<std::string>& scopes,
                                     const PlatformNetworkResponse<GetConfigurationsResponse>& response) {
  if (response.Error) return Result<>::Error(Failure(ConfigurationApiException::FromPlatformNetworkResponse(response)));
  if (response.DeserializationException) return Result<>::Error(response.DeserializationException);
  if (!response.Data) {
    return Result<>::Error(
        Failure(ConfigurationApiException("No Configurations were found on getConfigurations response")));
  }
  const auto& configurations = response.Data->configurations();
  for (const std::string& scope : scopes) {
    const auto found = configurations.find(scope);
    if (found == configurations.end()) {
      return Result<>::Error(
          Failure(ConfigurationApiException("Scope not found on getConfigurations response: '" + scope + "'")));
    }
    cachedObject[scope] = {std::make_shared<Struct>(found->second), {}};
  }
  return Result<>::Success();
}

}  // namespace Corvana::Platform::Configuration
