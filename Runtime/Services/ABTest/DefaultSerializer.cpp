/*
 * Keeps the tests as Base64 text of StoredTestList's bytes under one settings key. Load reads only
 * that copy; the mirror is written by Save and emptied by Clear. Load calls Clear on text it can't
 * decode, so the same damage isn't met again at the next call.
 */
#include "Runtime/Services/ABTest/DefaultSerializer.h"

#include "Runtime/Services/ABTest/HashCalculator.h"
#include "Runtime/Services/ABTest/StoredTestList.h"
#include "base/Base64.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::ABTest {
namespace {

constexpr std::string_view KnownTestsKey = "ABTest.KnowTests";
constexpr std::string_view LastSavedHashKey = "Jyv.ABTests.DefaultSerializer.LastSavedHash";

}  // namespace

void DefaultSerializer::Save(const std::vector<ABTestTest>& tests) {
  Engine::StoredSettings& stored = Engine::StoredSettings::Current();
  stored.Set(KnownTestsKey, Base::ToBase64(StoredTestList::Write(tests)));
  if (remoteTestSerializer) {
    remoteTestSerializer->Save(tests);
    // Set after the mirror's Save has returned: if that throws, the earlier hash stays.
    stored.Set(LastSavedHashKey, HashCalculator::CalculateTestsHash(tests));
  }
  stored.Flush();
}

std::vector<ABTestTest> DefaultSerializer::Load() {
  const std::string text = Engine::StoredSettings::Current().GetText(KnownTestsKey).value_or("");
  if (text.empty()) return {};
  const auto bytes = Base::FromBase64(text);
  // Bad Base64 and a bad layout both end as an empty optional.
  auto tests = bytes ? StoredTestList::Read(*bytes) : std::nullopt;
  if (!tests) {
    Clear();
    return {};
  }
  return std::move(*tests);
}

void DefaultSerializer::Clear() {
  Engine::StoredSettings::Current().Delete(KnownTestsKey);
  if (remoteTestSerializer) remoteTestSerializer->Clear();
}

}  // namespace Corvana::Platform::ABTest
