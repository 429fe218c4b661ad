#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Runtime/Services/Configuration/IConfigurationInternal.h"
#include "response.pb.h"

namespace Corvana::Platform::Configuration {

class ConfigurationManager final : public IConfiguration,
                                   public IConfigurationInternal,
                                   public std::enable_shared_from_this<ConfigurationManager> {
 public:
  void Initialize(ConfigurationOptions options, std::shared_ptr<IPlatformNetworking> networkClient,
                  std::shared_ptr<IPlatformIdentification> identification,
                  std::shared_ptr<IPlatformDeviceInfo> deviceInfo, PlatformEnvironment environment,
                  std::shared_ptr<IPlatformLogger> logger) override;

  [[nodiscard]] std::pair<std::shared_ptr<void>, bool> GetByType(const ConfigurationType& type,
                                                                 std::shared_ptr<void> defaultConfig,
                                                                 std::optional<std::string> scope) override;

  void FetchManyFromRemote(Callback<Result<>> finished, std::optional<std::vector<std::string>> scopes,
                           std::optional<AppFilters> appFilters) override;

 protected:
  void FetchByType(const ConfigurationType& type, Callback<Result<std::shared_ptr<void>>> finished,
                   std::optional<std::string> scope, std::optional<AppFilters> appFilters) override;

 private:
  /// A scope as it was fetched, and the objects that it has been read as since.
  struct Scope {
    std::shared_ptr<google::protobuf::Struct> Fetched;
    std::map<std::type_index, std::shared_ptr<void>> Typed;
  };

  struct TypedRead {
    std::shared_ptr<void> Object;
    bool Found = false;
    std::exception_ptr Error;
  };

  [[nodiscard]] std::string ResolveScope(const std::optional<std::string>& scope) const;
  [[nodiscard]] TypedRead Read(const ConfigurationType& type, std::shared_ptr<void> defaultConfig,
                               const std::string& scope);
  [[nodiscard]] NameValueCollection QueryCollection(const std::vector<std::string>& scopes,
                                                    const std::optional<AppFilters>& appFilters) const;
  [[nodiscard]] Result<> Store(
      const std::vector<std::string>& scopes,
      const PlatformNetworkResponse<::configuration::api::v1::GetConfigurationsResponse>& response);

  std::string configurationGetRoute;
  std::shared_ptr<IPlatformNetworking> networking;
  std::shared_ptr<IPlatformIdentification> identification;
  std::shared_ptr<IPlatformDeviceInfo> deviceInfo;
  PlatformEnvironment environment{};
  std::optional<ConfigurationOptions> options;
  std::shared_ptr<IPlatformLogger> logger;
  std::map<std::string, Scope, std::less<>> cachedObject;
};

}  // namespace Corvana::Platform::Configuration
