#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "API/ABTest/ABTestTest.h"
#include "API/Core/Callback.h"
#include "API/Networking/NameValueCollection.h"
#include "base/Event.h"
#include "base/JsonValue.h"
#include "base/OrderedMap.h"

// What an app may put in the place of the A/B tests' own collaborators. They are called on the main thread.
namespace Corvana::Platform {

/// Where the tests come from, and where their parameters go.
class IConfig {
 public:
  virtual ~IConfig() = default;

  /// Null when the source has nothing.
  [[nodiscard]] virtual std::shared_ptr<const ABTestConfig> Get() = 0;
  /// Raised when the configuration has changed.
  virtual Base::Subscription Update(Callback<> handler) = 0;
  /// Parameters for the source's later requests; with `update`, the source fetches anew at once.
  virtual void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters, bool update) = 0;
};

/// Keeps the tests that the player has been given, across starts.
class ITestSerializer {
 public:
  virtual ~ITestSerializer() = default;

  virtual void Save(const std::vector<ABTestTest>& tests) = 0;
  [[nodiscard]] virtual std::vector<ABTestTest> Load() = 0;
  virtual void Clear() = 0;
};

class IABTestAnalyticsLogger {
 public:
  virtual ~IABTestAnalyticsLogger() = default;

  virtual void LogEvent(const std::string& eventId, const Base::OrderedMap<Base::JsonValue>& parameters) = 0;
};

/// Posts the bytes of a JSON body to the path under the URL. Its answer is not wanted.
using DorKtTrackingPost = std::function<void(const std::string& url, const std::string& path, const std::string& data)>;

/// Each one that is absent is the service's own.
struct ABTestOptions {
  std::shared_ptr<IConfig> CustomConfig{};
  std::shared_ptr<ITestSerializer> CustomTestSerializer{};
  std::shared_ptr<IABTestAnalyticsLogger> CustomLogger{};
  DorKtTrackingPost CustomDorKtTrackingCallback{};
};

}  // namespace Corvana::Platform
