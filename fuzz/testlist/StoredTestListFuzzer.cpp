// The stored list of A/B tests, as the serializer finds it in the stored settings: "bytes" and the list's bytes, which
// are stored in Base64 as the serializer stores them, or "text" and the stored text itself. A list that reads must
// write back to the same tests.

#include "Runtime/Services/ABTest/DefaultSerializer.h"
#include "Runtime/Services/ABTest/StoredTestList.h"
#include "base/Base64.h"
#include "engine/storage/StoredSettings.h"
#include "fuzz/support/Fuzzing.h"

namespace {

using namespace Corvana::Platform;

constexpr std::string_view Key = "ABTest.KnowTests";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fuzzing::Headless engine;
  const auto [kind, content] = Fuzzing::SelectByFirstLine(Fuzzing::TextOf(data, size));
  if (kind != "bytes" && kind != "text") return 0;
  Engine::StoredSettings::Current().Set(Key, kind == "bytes" ? Base::ToBase64(content) : std::string(content));

  ABTest::DefaultSerializer serializer;
  std::vector<ABTestTest> tests = serializer.Load();
  if (!tests.empty()) {
    if (ABTest::StoredTestList::Read(ABTest::StoredTestList::Write(tests)) != tests) {
      Fuzzing::FailHarness("A stored list of tests does not write back to the same tests.");
    }
    for (ABTestTest& test : tests) test.Burn();
    serializer.Save(tests);
    if (serializer.Load() != tests) Fuzzing::FailHarness("The saved tests do not load again.");
  }
  serializer.Clear();
  return 0;
}
