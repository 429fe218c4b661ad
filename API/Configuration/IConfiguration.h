#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Core/Result.h"
#include "API/Networking/PlatformNetworkResponse.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Configuration {

/// A type that a scope can be read as: its identity, and how it reads and writes JSON. Protocol Buffers messages use
/// their JSON mapping, anything else base/JsonMapping.h.
struct ConfigurationType {
  std::type_index Id;
  /// Throws when the text does not read as the type.
  std::shared_ptr<void> (*Read)(const std::string& json) = nullptr;
  std::string (*Write)(const void* object) = nullptr;

  template <class T>
  [[nodiscard]] static ConfigurationType Of() {
    if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
      return {typeid(T),
              [](const std::string& json) -> std::shared_ptr<void> {
                auto message = std::make_shared<T>();
                ParseMessageJson(json, *message);
                return message;
              },
              [](const void* object) { return MessageToJson(*static_cast<const T*>(object)); }};
    } else {
      return {typeid(T),
              [](const std::string& json) -> std::shared_ptr<void> {
                return std::make_shared<T>(Base::FromJsonText<T>(json));
              },
              [](const void* object) { return Base::ToJsonText(*static_cast<const T*>(object)); }};
    }
  }
};

/// Filters that the back end reads beside the device's facts; a key without a value is not sent.
using AppFilters = Base::OrderedMap<std::optional<std::string>>;

/// Named scopes of configuration, fetched from the configuration service and read as the app's own types. Main thread
/// only; every fetch calls its callback once.
class IConfiguration {
 public:
  virtual ~IConfiguration() = default;

  /// The scope as a T, the same object on every read until the scope is fetched again; the default when the scope has
  /// not been fetched or does not read as a T.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get(std::shared_ptr<T> defaultConfig = nullptr,
                                       std::optional<std::string> scope = std::nullopt) {
    return std::static_pointer_cast<T>(
        GetByType(ConfigurationType::Of<T>(), std::move(defaultConfig), std::move(scope)).first);
  }

  /// The object, and whether it was read from the scope.
  [[nodiscard]] virtual std::pair<std::shared_ptr<void>, bool> GetByType(
      const ConfigurationType& type, std::shared_ptr<void> defaultConfig = nullptr,
      std::optional<std::string> scope = std::nullopt) = 0;

  template <class T>
  void FetchFromRemote(Callback<Result<std::shared_ptr<T>>> finished, std::optional<std::string> scope = std::nullopt,
                       std::optional<AppFilters> appFilters = std::nullopt) {
    FetchByType(
        ConfigurationType::Of<T>(),
        [finished = std::move(finished)](const Result<std::shared_ptr<void>>& result) {
          Notify(finished, result.IsSuccessful()
                               ? Result<std::shared_ptr<T>>::Success(std::static_pointer_cast<T>(result.Value()))
                               : Result<std::shared_ptr<T>>::Error(result.Exception()));
        },
        std::move(scope), std::move(appFilters));
  }

  virtual void FetchManyFromRemote(Callback<Result<>> finished,
                                   std::optional<std::vector<std::string>> scopes = std::nullopt,
                                   std::optional<AppFilters> appFilters = std::nullopt) = 0;

 protected:
  virtual void FetchByType(const ConfigurationType& type, Callback<Result<std::shared_ptr<void>>> finished,
                           std::optional<std::string> scope, std::optional<AppFilters> appFilters) = 0;
};

}  // namespace Corvana::Platform::Configuration
