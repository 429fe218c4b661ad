/*
 * Checks what the engine keeps on disk and which configuration it accepts. The first tests change
 * StoredSettings, look at the JSON file in the fixture's data folder and restart the engine to see
 * what the next run finds, also when the file is damaged, unreadable or cannot be written.
 * StoredRecord is tested on top of that, as a typed value stored as text under one key of these
 * settings. The last tests lay JSON text over the default deployment settings and check which
 * values are taken and how a refusal names its setting.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/StoredRecord.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/CurlTransport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/base/OutsideText.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Record {
  int Count = 0;
  // Ties the JSON member "Count" to an integer, so a text under that name does not decode.
  static constexpr auto Fields = std::tuple{Base::Key{"Count", &Record::Count}};
};

class StoredSettingsTest : public EngineTest {
 protected:
  static StoredSettings& Stored() { return StoredSettings::Current(); }
  // Reads the file itself and not the settings in memory, so it shows what has really been saved;
  // it is empty when there is no file.
  std::optional<std::string> OnDisk() const { return Base::ReadFile(file); }

  std::filesystem::path file = dataFolder / "stored_settings.json";
};

TEST_F(StoredSettingsTest, AFrameThatChangedSomethingSavesItAndTheNextRunReadsIt) {
  // A frame in which nothing changed writes no file.
  RunFrames();
  EXPECT_FALSE(OnDisk());

  Stored().Set("level", 4);
  Stored().Set("name", "7");
  Stored().Set("gone", 1);
  // Set and deleted before the frame ends, this key does not reach the file.
  Stored().Delete("gone");
  RunFrames();
  EXPECT_EQ(OnDisk(), R"({"level":4,"name":"7"})");

  Restart();
  EXPECT_EQ(Stored().GetInteger("level"), 4);
  EXPECT_EQ(Stored().GetText("name"), "7");
  // A text made of digits is not turned into a number when an integer is asked for.
  EXPECT_FALSE(Stored().GetInteger("name"));
}

TEST_F(StoredSettingsTest, PausingAndQuittingSaveWhatTheirListenersChanged) {
  const auto onPause = application->PauseChanged.Subscribe([](bool) { Stored().Set("at", "pause"); });
  const auto onQuit = application->Quitting.Subscribe([] { Stored().Set("at", "quit"); });

  // No frame runs here: SetPaused and Quit save by themselves, and only after the listeners, whose
  // changes would otherwise be missing.
  application->SetPaused(true);
  EXPECT_EQ(OnDisk(), R"({"at":"pause"})");
  application->Quit();
  EXPECT_EQ(OnDisk(), R"({"at":"quit"})");
}

TEST_F(StoredSettingsTest, AFullDiskGivesOneErrorKeepsTheOldFileAndLosesNothing) {
  Stored().Set("coins", 1);
  RunFrames();
  {
    const FailingDisk disk(1);
    Stored().Set("coins", 2);
    // Ten frames with an unsaved change give one error, not ten.
    RunFrames(10);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_FALSE(Stored().Flush());
    EXPECT_EQ(OnDisk(), R"({"coins":1})");
  }

  // The disk takes writes again after the block, so the 2 that was held in memory reaches the next
  // run.
  Restart();
  EXPECT_EQ(Stored().GetInteger("coins"), 2);
}

TEST_F(StoredSettingsTest, ADamagedFileIsMovedAsideWithAWarning) {
  // Each copy beside the earlier ones, and only the newest three.
  std::vector<std::string> kept;
  // An empty file, one cut short, two with the wrong kind of root, and one with a member that does
  // not fit. In the last, the bad member costs the good one beside it too.
  for (const std::string contents : {"", R"({"coins":)", "[]", "null", R"({"coins":1,"lives":[]})"}) {
    SCOPED_TRACE(contents);
    Base::ReplaceFile(file, contents);

    Restart();

    EXPECT_FALSE(Stored().Contains("coins"));
    EXPECT_THAT(console.TakeWarnings(), SizeIs(1));
    EXPECT_FALSE(OnDisk());
    kept.push_back(contents);
    // This list mirrors the copies expected on disk, so the oldest leaves first; after the fifth
    // round it holds "[]", "null" and the object.
    if (kept.size() > Base::KeptCopies) kept.erase(kept.begin());
    std::string aside = "stored_settings.json.damaged";
    for (std::size_t copy = 0; copy < kept.size(); ++copy) {
      // The oldest copy bears the plain name and later ones end in ".2" and ".3".
      EXPECT_EQ(Base::ReadFile(dataFolder / (copy == 0 ? aside : aside + "." + std::to_string(copy + 1))), kept[copy]);
    }
    EXPECT_THAT(dataFolder.Files(), SizeIs(kept.size()));
  }
}

TEST_F(StoredSettingsTest, TheNameOfADamagedMemberReachesTheLogOnALineOfOurs) {
  for (const auto& name : OutsideTexts()) {
    // The array is a value the settings do not take, so the damage lies at the member with the
    // foreign name.
    Base::ReplaceFile(file, Base::JsonText({{"coins", 1}, {name, Base::Json::array()}}));
    Restart();
    const auto warnings = console.TakeWarnings();
    ExpectLinesOfOurs(warnings);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("stored_settings.json is damaged (expected")));
  }
}

TEST_F(StoredSettingsTest, AFileThatCantBeReadIsLeftForARunThatCan) {
  Stored().Set("coins", 5);
  ASSERT_TRUE(Stored().Flush());
  const std::string contents = *OnDisk();
  // A folder in the file's place fails the read, as a failing disk would.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);

  // A failed read says nothing about the contents, so the file is not treated as damaged and not
  // moved aside.
  Restart();
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("can't be read now")));
  EXPECT_FALSE(Stored().Contains("coins"));
  // The change is held in memory, but the frame, the flush and the quit must all leave alone what
  // stands in the file's place.
  Stored().Set("coins", 1);
  RunFrames();
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("kept for a later start")));
  EXPECT_FALSE(Stored().Flush());
  std::ignore = console.TakeErrors();
  application->Quit();
  std::ignore = console.TakeErrors();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  // Neither a copy set aside nor a half-written file may remain.
  EXPECT_THAT(dataFolder.Files(), IsEmpty());

  std::filesystem::remove(file);
  Base::ReplaceFile(file, contents);
  Restart();
  // The earlier 5 is back, not the 1 that was set while the file could not be read, and from here
  // on saving works again.
  EXPECT_EQ(Stored().GetInteger("coins"), 5);
  Stored().Set("coins", 6);
  EXPECT_TRUE(Stored().Flush());
  EXPECT_EQ(OnDisk(), R"({"coins":6})");
}

TEST_F(StoredSettingsTest, AStoredValueThatDoesntDecodeIsKeptAsideBesideEarlierCopiesAndTheKeyIsFreed) {
  const StoredRecord record("record");
  EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::Nothing);
  // An empty text counts as no record, not as a damaged one, so there is no warning.
  Stored().Set("record", "");
  EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::Nothing);
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());

  // Two texts that are not JSON, and one that is but holds a text where the record has an integer.
  for (const std::string damaged : {"{first", "[second", "{\"Count\": \"third\"}"}) {
    Stored().Set("record", damaged);
    EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::SetAside);
    // Setting aside moves the text to a key of its own, so the record's key is free for a new
    // value.
    EXPECT_FALSE(Stored().Contains("record"));
  }
  EXPECT_EQ(Stored().GetText("record.damaged"), "{first");
  EXPECT_EQ(Stored().GetText("record.damaged.2"), "[second");
  EXPECT_EQ(Stored().GetText("record.damaged.3"), "{\"Count\": \"third\"}");
  EXPECT_THAT(console.TakeWarnings(),
              ElementsAre(HasSubstr("record.damaged"), HasSubstr("record.damaged.2"), HasSubstr("record.damaged.3")));

  // What an earlier start kept aside already is not kept again.
  Stored().Set("record", "[second");
  // The outcome is the same as for a new copy, but the text already under "record.damaged.2" is
  // not stored twice.
  EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::SetAside);
  EXPECT_FALSE(Stored().Contains("record.damaged.4"));
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("an earlier copy holds it already")));

  // Only the newest three stay, in their order.
  for (const std::string damaged : {"{fourth", "{fifth"}) {
    Stored().Set("record", damaged);
    EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::SetAside);
  }
  // Two more copies push out the two oldest, and the rest move down: the third goes from ".3" to
  // the plain name, the fourth takes ".2" and the fifth ".3".
  EXPECT_EQ(Stored().GetText("record.damaged"), "{\"Count\": \"third\"}");
  EXPECT_EQ(Stored().GetText("record.damaged.2"), "{fourth");
  EXPECT_EQ(Stored().GetText("record.damaged.3"), "{fifth");
  EXPECT_FALSE(Stored().Contains("record.damaged.4"));
  // With three copies kept already, each new one lands in the last place, so both warnings name
  // the same key.
  EXPECT_THAT(console.TakeWarnings(), Each(HasSubstr("record.damaged.3")));

  record.Write(Record{3});
  EXPECT_EQ(record.Read<Record>().Value->Count, 3);
}

TEST_F(StoredSettingsTest, ARecordWrittenBetweenADamagedReadAndItsSettingAsideStays) {
  const StoredRecord record("record");
  Stored().Set("record", "{damaged");
  // The decoder runs between the read and the setting aside, where another thread's write can land.
  const auto reading = record.ReadWith([&record](const std::string&) -> std::optional<Record> {
    // From here on the key holds another text than the one being decoded, so setting aside must
    // neither remove nor copy what it finds there.
    record.Write(Record{4});
    throw std::runtime_error("damaged");
  });
  // The read still reports damage, although no copy was kept because the damaged text had been
  // overwritten.
  EXPECT_EQ(reading.Outcome, Base::Found::SetAside);
  EXPECT_THAT(record.Read<Record>().Value, testing::Optional(testing::Field(&Record::Count, 4)));
  EXPECT_FALSE(Stored().Contains("record.damaged"));
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
}

TEST_F(StoredSettingsTest, ARecordIsLeftAloneWhileTheStoredSettingsAreAndWhatWouldNotReadBackIsNotStored) {
  const StoredRecord record("record");
  record.Write(Record{3});
  // Arrays nested 129 deep are refused at the write, before they can replace the good record.
  EXPECT_THROW(record.WriteText(std::string(129, '[') + std::string(129, ']')), Base::JsonError);
  EXPECT_EQ(record.Read<Record>().Value->Count, 3);
  application->Quit();

  const std::string contents = *OnDisk();
  std::filesystem::remove(file);
  // The folder in the file's place makes the settings unreadable for the next run.
  std::filesystem::create_directory(file);
  Restart();
  std::ignore = console.TakeWarnings();
  // This outcome differs from Nothing, so a caller can tell a record that can't be looked at now
  // from one that does not exist.
  EXPECT_EQ(record.Read<Record>().Outcome, Base::Found::LeftAlone);
}

TEST_F(StoredSettingsTest, ADataFolderServesOneInstanceAtATime) {
  // The running application holds the lock on the folder.
  EXPECT_FALSE(Base::FolderLock::TryAcquire(dataFolder.Path()));

  application.reset();
  // With the application gone the lock is free, and the test takes it as a second instance would.
  // It has to be held until the restart below has failed.
  const auto otherInstance = Base::FolderLock::TryAcquire(dataFolder.Path());
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another instance")));
}

using DeploymentSettingsTest = EngineTest;

TEST_F(DeploymentSettingsTest, AFileOverridesTheDefaultsKeyByKey) {
  // The misspelled key only gives a warning, and the good one beside it still takes effect.
  const auto overridden = settings.OverriddenBy(R"({"WalletHost": "wallet.example", "WaletHost": "typo"})");

  EXPECT_EQ(overridden.Get("WalletHost"), "wallet.example");
  EXPECT_EQ(overridden.Get("StoreHost"), settings.Get("StoreHost"));
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("WaletHost")));
}

TEST_F(DeploymentSettingsTest, ValuesThatCannotBeUsedAreRefused) {
  for (const char* text : {"", "[]", R"({"WalletHost": 1})", R"({"WalletHost": null})", R"({"Items": [1]})",
                           R"({"ConnectTo": [{}]})", R"({"ConnectTo": ["host"]})", R"({"CaFile": "/no/such/file"})"}) {
    // Either call may do the refusing: the override itself, or the building of the transport's
    // options from the result.
    EXPECT_THROW(std::ignore = CurlOptions::From(settings.OverriddenBy(text)), std::runtime_error) << text;
  }
}

TEST_F(DeploymentSettingsTest, AValueOutOfItsSettingsRangeIsRefusedByName) {
  // Ports must be whole numbers from 1 to 65535. A host may carry a port, but no scheme, user,
  // path or query, while an NTP server may not carry a port either.
  const struct {
    std::string_view Setting;
    std::string_view Value;
  } refused[] = {
      {"NtpPort", "-1"},
      {"NtpPort", "0"},
      {"NtpPort", "70000"},
      {"NtpPort", "1e308"},
      {"NtpPort", "123.5"},
      {"NtpServers", "[]"},
      {"NtpServers", R"([""])"},
      {"NtpServers", R"(["time.example", "a b"])"},
      {"NtpServers", R"(["time.example:123"])"},
      {"WalletHost", R"("a b/c")"},
      {"WalletHost", R"("")"},
      {"WalletHost", R"("wallet.example:0")"},
      {"WalletHost", R"("wallet.example:65536")"},
      {"WalletHost", R"("wallet.example:")"},
      {"WalletHost", R"(":443")"},
      {"WalletHost", R"("wallet..example")"},
      {"WalletHost", R"("-wallet.example")"},
      {"AuthenticationHost", R"("https://x/y")"},
      {"AuthenticationHost", R"("user@x")"},
      {"TimeHost", R"("x?y")"},
      {"StagMetagameUrl", R"("metagame.example:3250")"},
      {"ConfigurationBaseUrl", R"("config.example")"},
      {"ConfigurationBaseUrl", R"("ftp://config.example/")"},
      {"GooglePlayLink", R"("")"},
      {"AppStoreLink", R"("store")"},
  };
  for (const auto& [setting, value] : refused) {
    // The doubled braces stand for single ones and the value goes in as raw JSON, so "NtpPort"
    // with "-1" becomes {"NtpPort": -1}.
    const std::string text = fmt::format(R"({{"{}": {}}})", setting, value);
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { std::ignore = settings.OverriddenBy(text); },
                ThrowsMessage<Base::JsonError>(StartsWith(fmt::format("\"{}\" must be ", setting))));
  }
}

TEST_F(DeploymentSettingsTest, TheEndsOfEachRangeAreTaken) {
  // An IPv6 address needs brackets once a port follows it but stands bare among the NTP servers.
  // The base URL may be empty, unlike the store link refused above.
  for (const char* text :
       {R"({"NtpPort": 1})", R"({"NtpPort": 65535})", R"({"NtpServers": ["127.0.0.1", "time.example", "::1"]})",
        R"({"WalletHost": "127.0.0.1:8443"})", R"({"WalletHost": "localhost:1"})", R"({"WalletHost": "[::1]:65535"})",
        R"({"WalletHost": "wallet-1.corvana.invalid"})", R"({"ConfigurationBaseUrl": ""})",
        R"({"ConfigurationBaseUrl": "http://127.0.0.1:80/x/"})",
        R"({"GooglePlayLink": "market://details?id=crosstown"})"}) {
    EXPECT_NO_THROW(std::ignore = settings.OverriddenBy(text)) << text;
  }
  // 65535 is the largest value this type holds, so the upper end of the range survives the narrow
  // read.
  EXPECT_EQ(settings.OverriddenBy(R"({"NtpPort": 65535})").Get<std::uint16_t>("NtpPort"), 65535);
}

TEST_F(DeploymentSettingsTest, AValueThatDoesNotReadAsAskedNamesItsSetting) {
  // The stored value is valid here but asked for as the wrong type, so the error comes from the
  // read and gives the path to the setting.
  EXPECT_THAT([this] { std::ignore = settings.Get<std::vector<int>>("NtpPort"); },
              ThrowsMessage<Base::JsonError>(HasSubstr("at $.NtpPort")));
  EXPECT_THAT([this] { std::ignore = settings.Get<int>("WalletHost"); },
              ThrowsMessage<Base::JsonError>(HasSubstr("at $.WalletHost")));
  // An unknown name throws when it is read, whereas in an override it only gives a warning.
  EXPECT_THAT([this] { std::ignore = settings.Get("NtpPrt"); },
              ThrowsMessage<Base::JsonError>(HasSubstr("There is no setting \"NtpPrt\".")));
}

}  // namespace
}  // namespace Engine
