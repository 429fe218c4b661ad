/*
 * Checks the small services beneath the shell: build information, singletons, the device's region
 * and data assets with platform variants. The tests run on the bare engine and add the assets or
 * Java members that they need themselves. Most of them read a value, change what lies behind it
 * and read again, so the order of the steps decides what is proved.
 */
#include "engine/java/JavaBridge.h"
#include "engine/storage/StoredSettings.h"
#include "shell/util/BuildInfo.h"
#include "shell/util/ModuleData.h"
#include "shell/util/Region.h"
#include "tests/support/EngineTest.h"

namespace Jyv {
namespace {

using namespace Engine;
using namespace testing;

using UtilitiesTest = Testing::EngineTest;

struct Found : Manager<Found> {};

// FullName is both the name under which the template is looked up and the name of the object made
// from it.
struct Loaded : AutoLoadManager<Loaded> {
  static constexpr std::string_view FullName = "Test.Loaded";
};

// Name is the base of the asset's name, to which a platform suffix such as _Android may be added.
struct Tuning : ModuleData {
  static constexpr std::string_view Name = "Tuning";
  explicit Tuning(int value) : Value(value) {}
  int Value;
};

TEST(BuildInfoDataTest, ItReadsExactKeysAndWritesWhatItCanRead) {
  // Of two BuildNumber lines the last one wins, and its value is trimmed to 212. A value starts
  // after the first colon, so 1:2 stays whole. "ProductName " with a space before the colon is
  // another key, which leaves ProductName empty.
  const BuildInfoData data(
      "[BuildInfo]\r\nBuildNumber: 1\n\nAppVersion\nBuildNumber:  212 \r\nProductName : x\nBuildDate: 1:2\nIsRetail: "
      "tRUE");
  const std::string text =
      "[BuildInfo]\nAppVersion: \nBuildNumber: 212\nBuildDate: 1:2\nIsRetail: True\nIsEngineDevelopment: False\n"
      "CompanyName: \nProductName: \niPhoneBundleIdentifier: \n";
  EXPECT_EQ(data.ToString(), text);
  EXPECT_EQ(BuildInfoData(text).ToString(), text);

  // No text at all, a header with a trailing space, and a flag that is neither true nor false.
  for (const auto* bad : {"", "[BuildInfo] \n", "[BuildInfo]\nIsRetail: 1"}) {
    EXPECT_THROW(BuildInfoData{bad}, std::invalid_argument) << bad;
  }
}

TEST_F(UtilitiesTest, TheLastBuildNumberSurvivesRunsWithoutOne) {
  const auto run = [this](const std::string& resource) {
    // A new engine on the same data folder, so what one run stored is there for the next.
    Restart();
    Assets::Current().Add("BuildInfo", resource);
    return BuildInfo::BuildNumber();
  };
  EXPECT_EQ(BuildInfo::BuildNumber(), "");
  EXPECT_EQ(run("[BuildInfo]\nBuildNumber: 7"), "7");
  EXPECT_TRUE(BuildInfo::HasBuildNumberChanged());

  EXPECT_EQ(run("BuildNumber: 8"), "");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Not a BuildInfo")));

  run("[BuildInfo]\nBuildNumber: 7");
  // The stored number is still 7: the run whose resource could not be read has not overwritten it.
  EXPECT_FALSE(BuildInfo::HasBuildNumberChanged());
  EXPECT_THAT(console.TakeLines(), Contains("Last run build number: 7"));

  application->Quit();
  EXPECT_EQ(BuildInfo::Instance(), nullptr);
}

TEST_F(UtilitiesTest, AManagerSurvivesScenesAndRefusesATwin) {
  EXPECT_EQ(Found::Instance(), nullptr);
  const Found& first = AddObject().Add<Found>();
  EXPECT_EQ(Found::Instance(), &first);

  AddObject().Add<Found>();
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Duplicated manager")));

  // The manager was added to an object of this scene and still outlives it, so only Reset removes
  // it.
  World::Current().ActiveScene().Destroy();
  EXPECT_TRUE(Found::IsValid());
  Found::Reset();
  EXPECT_EQ(Found::Instance(), nullptr);
}

TEST_F(UtilitiesTest, ALoadedSingletonComesFromItsTemplate) {
  EXPECT_EQ(Loaded::Instance(), nullptr);
  Assets::Current().Add<Template>("Test.Loaded", [](SceneObject& object) { object.Add<Loaded>(); });
  EXPECT_EQ(Loaded::Instance()->Object().Name, "Test.Loaded");

  Loaded::Reset();
  Loaded::CreateAsync().Forget();
  // IsValid only looks, whereas Instance would load the singleton on the spot and hide that
  // CreateAsync needs a frame.
  EXPECT_FALSE(Loaded::IsValid());
  RunFrames();
  EXPECT_TRUE(Loaded::IsValid());
}

TEST_F(UtilitiesTest, TheRegionIsReadAgainAfterAPause) {
  std::string country = "PT";
  JavaBridge::Current().Register("com.jyv.libs.core.DeviceInfoRetriever",
                                 JavaMembers()
                                     .Method("getRegionCode", [&] { return country; })
                                     .Method("getLanguageCode", [] { return "pt"; })
                                     .Method("getRegionTimezone", [] { return "WET"; }));
  EXPECT_THAT((std::array{Region::Id(), Region::Locale(), Region::TimeZone()}), ElementsAre("PT", "pt", "WET"));

  country = "BR";
  application->SetPaused(true);
  EXPECT_EQ(Region::Id(), "BR");
}

TEST_F(UtilitiesTest, ADataAssetPrefersThisPlatformsVariant) {
  Assets::Current().Add("Tuning_iOS", Tuning(1));
  // Another platform's variant is no fallback: with only that one present, the result is null.
  EXPECT_EQ(ModuleData::Load<Tuning>(), nullptr);
  Assets::Current().Add("Tuning", Tuning(2));
  EXPECT_EQ(ModuleData::Load<Tuning>()->Value, 2);
  Assets::Current().Add("Tuning_Android", Tuning(3));
  EXPECT_EQ(ModuleData::Load<Tuning>()->Value, 3);
}

}  // namespace

}  // namespace Jyv
