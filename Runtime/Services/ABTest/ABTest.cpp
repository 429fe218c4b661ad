/*
 * Keeps a stored list of tests in step with the configuration. Each change of the configuration
 * runs ConfigUpdated, which merges the incoming tests into the stored list by name, saves it, logs
 * it, hands the versions back as request parameters and posts the experiments' names. The list is
 * loaded from the serializer whenever it is needed and not held in a member, so
 * DisableSpecificTest and ConfigUpdated see each other's changes. GetTests and the methods that
 * disable or reset must be called on the main thread.
 */
#include "Runtime/Services/ABTest/ABTest.h"

#include <algorithm>
#include <stdexcept>

#include "API/SecureNetworking/SecureNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Services/ABTest/DefaultConfig.h"
#include "Runtime/Services/ABTest/DefaultLogger.h"
#include "Runtime/Services/ABTest/DefaultSerializer.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::ABTest {
namespace {

// Only the presence of this key is asked for here; its value doesn't matter.
constexpr std::string_view DisableTestsKey = "Jyv.ABTests.DisableTestsForUser";
constexpr std::string_view TrackingsPath = "/api/v1/experiments/trackings";

// The JSON body of the tracking request, such as
// {"tracking_id":"t1","experiment_slugs":["intro"]}.
struct TrackingBody {
  std::string TrackingId;
  std::vector<std::string> ExperimentSlugs;

  static constexpr auto Fields = std::tuple{Base::Key{"tracking_id", &TrackingBody::TrackingId},
                                            Base::Key{"experiment_slugs", &TrackingBody::ExperimentSlugs}};
};

/// The tests that the list holds, without its nulls.
std::vector<ABTestTest> TestsOf(const std::shared_ptr<const ABTestConfig>& configuration) {
  std::vector<ABTestTest> tests;
  if (!configuration) return tests;
  const auto& listed = configuration->Tests;
  if (!listed) return tests;
  for (const auto& test : *listed) {
    if (test) tests.push_back(*test);
  }
  return tests;
}

// Null when no test has the name. The pointer leads into the vector, so it holds only until the
// vector grows.
ABTestTest* Find(std::vector<ABTestTest>& tests, const std::string& name) {
  const auto found = std::ranges::find(tests, name, &ABTestTest::Name);
  return found == tests.end() ? nullptr : &*found;
}

/// Without authorization, and without waiting for the answer.
void PostTracking(const std::string& url, const std::string& path, const std::string& data) {
  try {
    Jyv::Modules::SecureNetworking::Post(url, path, "", "", data, nullptr);
  } catch (const std::invalid_argument& error) {
    // The setting of the service's host makes no address. Nobody waits for the tracking, so only the console hears.
    Base::Console::Warning("[ABTest] The tracking was not sent. {0}", error.what());
  }
}

}  // namespace

// Members are built in the order in which the class declares them. The subscription comes last,
// when all that ConfigUpdated uses is in place, and is the first to be destroyed.
ABTest::ABTest(const ABTestOptions& options, const std::shared_ptr<RemoteConfig::IRemoteConfig>& remoteConfig)
    : config(options.CustomConfig ? options.CustomConfig : std::make_shared<DefaultConfig>(remoteConfig)),
      localTestSerializer(options.CustomTestSerializer ? options.CustomTestSerializer
                                                       : std::make_shared<DefaultSerializer>()),
      logger(options.CustomLogger ? options.CustomLogger : std::make_shared<DefaultLogger>()),
      dorKtTrackingPost(options.CustomDorKtTrackingCallback ? options.CustomDorKtTrackingCallback
                                                            : DorKtTrackingPost(PostTracking)),
      updateAllowed(!Engine::StoredSettings::Current().Contains(DisableTestsKey)),
      // The subscription ends with this object.
      configSubscription(config->Update([this] { ConfigUpdated(); })) {
  // A virtual call in a constructor runs this class's version, not a subclass's override.
  UpdateRemoteConfig(localTestSerializer->Load(), /*forceUpdate=*/false);
}

// Gives copies of what the configuration lists now, not of the stored list, so a Burn on a stored
// test doesn't show here.
std::vector<ABTestTest> ABTest::GetTests() {
  Engine::RequireMainThread();
  return TestsOf(config->Get());
}

// Stops only tests whose names are not stored yet; known ones are still updated. The setting is
// read again by the constructor, so it holds for later objects too.
void ABTest::DisableNewTests() {
  Engine::RequireMainThread();
  Engine::StoredSettings::Current().Set(DisableTestsKey, 1);
  updateAllowed = false;
}

// Leaves the stored list alone: tests already burnt there are not touched by this call.
void ABTest::ResetDisableNewTests() {
  Engine::RequireMainThread();
  Engine::StoredSettings::Current().Delete(DisableTestsKey);
  updateAllowed = true;
}

void ABTest::DisableSpecificTest(const std::string& testName) {
  Engine::RequireMainThread();
  std::vector<ABTestTest> tests = localTestSerializer->Load();
  ABTestTest* test = Find(tests, testName);
  // An unknown name gets an entry of its own first. The pointer is taken from emplace_back, as
  // growth may move the elements.
  if (!test) test = &tests.emplace_back(ABTestTest{.Name = testName, .Group = "", .Version = 1});
  test->Burn();
  localTestSerializer->Save(tests);
}

void ABTest::UpdateRemoteConfig(const std::vector<ABTestTest>& tests, bool forceUpdate) {
  const auto parameters = std::make_shared<NameValueCollection>();
  for (const ABTestTest& test : tests) {
    // A test "intro" of version 3 becomes abt[intro]=3.
    if (!test.IsFinished()) parameters->Add("abt[" + test.Name + "]", std::to_string(test.Version));
  }
  // Passed on even when no test was added, so a forced update still takes place.
  config->AddCustomParameters(parameters, forceUpdate);
}

void ABTest::ConfigUpdated() {
  // A collaborator may drop the last owner. The configuration is shared, so a forced download leaves it whole.
  const auto keepAlive = weak_from_this().lock();
  const std::shared_ptr<const ABTestConfig> configuration = config->Get();
  if (!configuration || !configuration->Tests) return;

  // Stored tests that the configuration no longer lists stay in the list, and are reported and
  // sent with the others.
  std::vector<ABTestTest> tests = localTestSerializer->Load();
  bool forceUpdate = false;
  for (const ABTestTest& incoming : TestsOf(configuration)) {
    if (ABTestTest* const known = Find(tests, incoming.Name)) {
      known->Version = incoming.Version;
      known->Group = incoming.Group;
      known->State = incoming.State;
      continue;
    }
    // From here on the name is known, so a configuration that lists it twice adds it once.
    ABTestTest& added = tests.emplace_back(incoming);
    if (!updateAllowed) {
      added.Burn();
      forceUpdate = true;
    }
  }
  // Must come before UpdateRemoteConfig: a forced download may lead to another ConfigUpdated,
  // which has to find the new tests stored, or it would burn them again and force yet another
  // download.
  localTestSerializer->Save(tests);
  UpdateAnalytics(tests, configuration->DorKTTracking);
  UpdateRemoteConfig(tests, forceUpdate);
  TrackDorKtTests(tests, configuration->DorKTTracking);
}

void ABTest::UpdateAnalytics(const std::vector<ABTestTest>& tests,
                             const std::optional<DorKTTracking>& dorKtTracking) const {
  for (const ABTestTest& test : tests) {
    if (!test.IsTrackable()) continue;
    Base::OrderedMap<Base::JsonValue> parameters{
        {"name", test.Name}, {"version", test.Version}, {"group", test.FormattedGroup()}};
    // A tracking key may not take the place of the event's own parameters.
    if (dorKtTracking && test.IsDorktExperiment && !dorKtTracking->TrackingKey.empty() &&
        !parameters.Contains(dorKtTracking->TrackingKey)) {
      parameters.Set(dorKtTracking->TrackingKey, dorKtTracking->TrackingValue);
    }
    logger->LogEvent("ABTestAttribution", parameters);
  }
}

void ABTest::TrackDorKtTests(const std::vector<ABTestTest>& abTests,
                             const std::optional<DorKTTracking>& dorKtTracking) const {
  if (!dorKtTracking || dorKtTracking->TrackingValue.empty()) return;
  TrackingBody body{.TrackingId = dorKtTracking->TrackingValue};
  // Takes the experiments from the whole merged list, not just the new ones. If there are none,
  // nothing is posted.
  for (const ABTestTest& test : abTests) {
    if (test.IsDorktExperiment) body.ExperimentSlugs.push_back(test.Name);
  }
  if (body.ExperimentSlugs.empty()) return;
  dorKtTrackingPost(PlatformServices::ExperimentsHost.Origin(), std::string(TrackingsPath), Base::ToJsonText(body));
}

}  // namespace Corvana::Platform::ABTest
