#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/ABTest/ABTestOptions.h"
#include "API/ABTest/IABTest.h"
#include "API/RemoteConfig/IRemoteConfig.h"

namespace Corvana::Platform::ABTest {

/// Merges the tests of every new configuration into the stored list, reports them to analytics and to the
/// experiment-tracking service, and hands their versions to the configuration's later requests. It reports the stored
/// tests at once, so that the first download of a process carries them.
class ABTest : public IABTest, public std::enable_shared_from_this<ABTest> {
 public:
  ABTest(const ABTestOptions& options, const std::shared_ptr<RemoteConfig::IRemoteConfig>& remoteConfig);

  [[nodiscard]] std::vector<ABTestTest> GetTests() override;
  void DisableNewTests() override;
  void ResetDisableNewTests() override;
  void DisableSpecificTest(const std::string& testName) override;

  /// Adds "abt[name]" with the version of each test that is not finished; each call adds them anew.
  virtual void UpdateRemoteConfig(const std::vector<ABTestTest>& tests, bool forceUpdate);
  virtual void ConfigUpdated();

 private:
  void UpdateAnalytics(const std::vector<ABTestTest>& tests, const std::optional<DorKTTracking>& dorKtTracking) const;
  void TrackDorKtTests(const std::vector<ABTestTest>& abTests, const std::optional<DorKTTracking>& dorKtTracking) const;

  const std::shared_ptr<IConfig> config;
  const std::shared_ptr<ITestSerializer> localTestSerializer;
  const std::shared_ptr<IABTestAnalyticsLogger> logger;
  const DorKtTrackingPost dorKtTrackingPost;
  /// New tests are taken as they come.
  bool updateAllowed;
  Base::Subscription configSubscription;
};

}  // namespace Corvana::Platform::ABTest
