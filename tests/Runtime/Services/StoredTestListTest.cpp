/*
 * Checks the stored form of the A/B test list: the exact text that Save writes, what Load accepts,
 * and what it refuses. The settings hold Base64 text, while StoredTestList reads and writes the
 * raw bytes under it. Each fixed text is both the expected output of a save and the raw material
 * of a load, so a change to the layout must change the texts and the byte offsets together. The
 * fixture's serializer has no mirror; a second one with a mirror shares the same stored settings,
 * which is how one can read what the other saved.
 */
#include "Runtime/Services/ABTest/DefaultSerializer.h"
#include "Runtime/Services/ABTest/HashCalculator.h"
#include "Runtime/Services/ABTest/StoredTestList.h"
#include "base/Base64.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;
using ABTest::DefaultSerializer;

constexpr auto Key = "ABTest.KnowTests";
constexpr auto HashKey = "Jyv.ABTests.DefaultSerializer.LastSavedHash";

// An empty list, and the two tests below, as the format's published layout has them.
constexpr auto EmptyList =
    "AAEAAAD/////"
    "AQAAAAAAAAAMAgAAAEtDb3J2YW5hLlBsYXRmb3JtLkFQSSwgVmVyc2lvbj0wLjAuMC4wLCBDdWx0dXJlPW5ldXRyYWwsIFB1YmxpY0tl"
    "eVRva2VuPW51bGwHAQAAAAABAAAAAAAAAAQbQ29ydmFuYS5QbGF0Zm9ybS5BQlRlc3RUZXN0AgAAAAs=";
constexpr auto TwoTests =
    "AAEAAAD/////"
    "AQAAAAAAAAAMAgAAAEtDb3J2YW5hLlBsYXRmb3JtLkFQSSwgVmVyc2lvbj0wLjAuMC4wLCBDdWx0dXJlPW5ldXRyYWwsIFB1YmxpY0tl"
    "eVRva2VuPW51bGwHAQAAAAABAAAAAgAAAAQbQ29ydmFuYS5QbGF0Zm9ybS5BQlRlc3RUZXN0AgAAAAkDAAAACQQAAAAFAwAAABtDb3J2YW5hLlBsYX"
    "Rm"
    "b3JtLkFCVGVzdFRlc3QFAAAABG5hbWUFZ3JvdXAHdmVyc2lvbgVzdGF0ZRFpc0Rvcmt0RXhwZXJpbWVudAEBAAEACAECAAAABgUAAAABdAYGAAAAAU"
    "ID"
    "AAAACgEBBAAAAAMAAAAGBwAAAAF1Cv7///8GCAAAAAhmaW5pc2hlZAAL";
// Between them the two tests leave different members at their defaults, and one version is
// negative, so the round trip covers unset members and the sign as well.
const std::vector<ABTestTest> Tests{
    {.Name = "t", .Group = "B", .Version = 3, .IsDorktExperiment = true},
    {.Name = "u", .Version = -2, .State = "finished"},
};

/// Three elements, the second a null record; the second test refers twice to a text of the first.
constexpr auto ReferencesAndNulls =
    "AAEAAAD/////"
    "AQAAAAAAAAAMAgAAAEtDb3J2YW5hLlBsYXRmb3JtLkFQSSwgVmVyc2lvbj0wLjAuMC4wLCBDdWx0dXJlPW5ldXRyYWwsIFB1YmxpY0tl"
    "eVRva2VuPW51bGwHAQAAAAABAAAAAwAAAAQbQ29ydmFuYS5QbGF0Zm9ybS5BQlRlc3RUZXN0AgAAAAkDAAAACgkEAAAABQMAAAAbQ29ydmFuYS5QbG"
    "F0"
    "Zm9ybS5BQlRlc3RUZXN0BQAAAARuYW1lBWdyb3VwB3ZlcnNpb24Fc3RhdGURaXNEb3JrdEV4cGVyaW1lbnQBAQABAAgBAgAAAAYFAAAABWZpcnN0Bg"
    "YA"
    "AAAGc2hhcmVkBwAAAAoAAQQAAAADAAAABgcAAAAGc2Vjb25kCQYAAAD/////CQYAAAABCw==";

/// The written list of one test, whose array then names that test `count` times.
std::string NamingOneTest(const ABTestTest& test, std::uint32_t count) {
  // The offsets hold only for a list of one test, as Write lays it out. `count` must be at least
  // 1, because the one element already written is never removed.
  constexpr std::size_t LengthAt = 108, ElementAt = 145, ElementSize = 5;
  std::string bytes = ABTest::StoredTestList::Write({test});
  // The count is stored low byte first: 2,000 is 0x7D0, so the four bytes become D0, 07, 00 and
  // 00.
  for (std::size_t index = 0; index < 4; ++index) bytes[LengthAt + index] = static_cast<char>(count >> (8 * index));
  const std::string element = bytes.substr(ElementAt, ElementSize);
  // Adds `count` - 1 copies behind the first element. The test's own record moves back but stays
  // single, so the stream grows by only five bytes for each repeat.
  for (std::uint32_t repeat = 1; repeat < count; ++repeat) bytes.insert(ElementAt + ElementSize, element);
  return bytes;
}

class StoredTestListTest : public EngineTest {
 protected:
  static Engine::StoredSettings& Stored() { return Engine::StoredSettings::Current(); }

  // Made without a mirror, which also means that its Save stores no hash.
  DefaultSerializer serializer;
};

TEST_F(StoredTestListTest, WritesThePublishedLayoutAndReadsItBack) {
  serializer.Save({});
  EXPECT_EQ(Stored().GetText(Key), EmptyList);
  // One more than the offset 145 at which elements begin: with no elements, a single closing byte
  // is left.
  EXPECT_EQ(Base::FromBase64(EmptyList)->size(), 146);
  EXPECT_THAT(serializer.Load(), IsEmpty());

  serializer.Save(Tests);
  EXPECT_EQ(Stored().GetText(Key), TwoTests);
  EXPECT_EQ(serializer.Load(), Tests);

  // A length of 300 does not fit in one byte, so this covers text lengths that need more than one.
  const std::string longName(300, 'n');
  serializer.Save({{.Name = longName}});
  EXPECT_THAT(serializer.Load(), ElementsAre(Field(&ABTestTest::Name, longName)));
}

// The text goes into the settings directly, since Save is not shown to write a null record. Three
// elements give two tests, and "shared" must come back in three places: the first test's group,
// and the second's group and state.
TEST_F(StoredTestListTest, ReadsStringReferencesAndSkipsNullRecords) {
  Stored().Set(Key, ReferencesAndNulls);
  EXPECT_THAT(
      serializer.Load(),
      ElementsAre(
          ABTestTest{.Name = "first", .Group = "shared", .Version = 7},
          ABTestTest{
              .Name = "second", .Group = "shared", .Version = -1, .State = "shared", .IsDorktExperiment = true}));
}

// A refusal is total: one wrong byte gives an empty list, not the tests before the fault, and the
// key is deleted so that the next load does not meet the same text again.
TEST_F(StoredTestListTest, RefusesAnythingElseAndDeletesIt) {
  const std::string valid = *Base::FromBase64(TwoTests);
  // Changes one byte of a fresh copy, so no case sees another's damage; `at` throws when an offset
  // lies beyond the stream.
  const auto with = [&valid](std::size_t offset, std::uint8_t byte) {
    std::string bytes = valid;
    bytes.at(offset) = static_cast<char>(byte);
    return Base::ToBase64(bytes);
  };
  // The offsets belong to TwoTests and must be worked out again if its layout changes. For
  // example, the count starts at 108 with its low byte, so 111 is its top byte: 0x80 there sets
  // the sign bit and makes the count of 2 negative. Elements take five bytes from 145 on, so 146
  // and 151 are the first id bytes of the two.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"not Base64", "not Base64!"},
      {"cut short", Base::ToBase64(valid.substr(0, valid.size() - 1))},
      {"a byte after the end", Base::ToBase64(valid + '\x0B')},
      {"another root", with(1, 9)},
      {"another header id", with(5, 0)},
      {"another major version", with(9, 2)},
      {"more elements than follow", with(108, 3)},
      {"a negative length", with(111, 0x80)},
      {"another class", with(114, 'X')},
      {"an element that refers to the library", with(146, 2)},
      {"a test that no element refers to", with(151, 3)},
      {"a first test without its class's members", with(155, 0x01)},
      {"a member of another kind", with(237, 1)},
      {"an object id given twice", with(254, 5)},
      {"the members of another class", with(271, 4)},
      {"a reference to a text that was not written", with(282, 0x09)},
      {"a text longer than the stream", with(292, 0x7F)},
      {"a truth value that is neither", with(301, 2)},
      {"a record type written as four bytes", Base::ToBase64(std::string(4, '\0') + valid)},
  };
  for (const auto& [fault, text] : cases) {
    SCOPED_TRACE(fault);
    // Set anew in each round, as the load before it deleted the key.
    Stored().Set(Key, text);
    EXPECT_THAT(serializer.Load(), IsEmpty());
    EXPECT_FALSE(Stored().Contains(Key));
  }
}

TEST_F(StoredTestListTest, RepeatsOfATestCopyNoMoreThanTheStreamHolds) {
  const ABTestTest test{.Name = "t", .Group = "B", .Version = 1};
  // Naming a test more than once is allowed in itself; only the total that the copies would take
  // is limited.
  EXPECT_EQ(ABTest::StoredTestList::Read(NamingOneTest(test, 3)), std::vector(3, test));

  // Twenty kilobytes that would grow into twenty megabytes.
  const ABTestTest large{.Name = std::string(10'000, 'n')};
  // 2,000 copies of a 10,000-character name. The whole list is refused, not cut to the part that
  // would fit.
  EXPECT_EQ(ABTest::StoredTestList::Read(NamingOneTest(large, 2'000)), std::nullopt);
}

TEST_F(StoredTestListTest, AMirrorGetsTheListAndItsHashIsStored) {
  // Keeps each saved list whole, so that the test can tell one save from two. Its Load is always
  // empty, so a list that was read from the mirror could not pass for the stored one.
  struct Mirror final : ITestSerializer {
    std::vector<std::vector<ABTestTest>> Saved;
    int Cleared = 0;
    void Save(const std::vector<ABTestTest>& tests) override { Saved.push_back(tests); }
    std::vector<ABTestTest> Load() override { return {}; }
    void Clear() override { ++Cleared; }
  };
  const auto mirror = std::make_shared<Mirror>();
  DefaultSerializer mirrored(mirror);

  mirrored.Save(Tests);
  const auto hash = Stored().GetInteger(HashKey);
  // The tests are given in reverse: the hash does not depend on their order, but the next check
  // shows that it does depend on which tests there are.
  EXPECT_EQ(hash, ABTest::HashCalculator::CalculateTestsHash({Tests[1], Tests[0]}));
  EXPECT_NE(hash, ABTest::HashCalculator::CalculateTestsHash({Tests[0]}));
  EXPECT_EQ((ABTestTest{.Name = "t", .Group = "", .Version = -2}).ToString(), "t:-2=(undef)");
  EXPECT_EQ(serializer.Load(), Tests);
  mirrored.Clear();
  EXPECT_THAT(mirror->Saved, ElementsAre(Tests));
  EXPECT_EQ(mirror->Cleared, 1);

  // Removes what the mirrored save left, so that the last check sees only whether the serializer
  // without a mirror writes a hash.
  Stored().Delete(HashKey);
  serializer.Save(Tests);
  EXPECT_FALSE(Stored().Contains(HashKey));
}

}  // namespace
}  // namespace Testing
