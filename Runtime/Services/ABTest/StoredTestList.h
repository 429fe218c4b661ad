#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "API/ABTest/ABTestTest.h"

// The stored list of tests: a single-dimension array of the test class in the binary remoting format (MS-NRBF), which
// earlier versions of the SDK wrote. This is its one layout, and nothing else is read.
namespace Corvana::Platform::ABTest::StoredTestList {

/// The bytes of the list, with every text in a string record of its own.
[[nodiscard]] std::string Write(const std::vector<ABTestTest>& tests);

/// Nothing for bytes that are not such a list. Texts may also be null records, or references to a string record
/// written before them; an element may be a null record, and is then skipped.
[[nodiscard]] std::optional<std::vector<ABTestTest>> Read(std::string_view bytes);

}  // namespace Corvana::Platform::ABTest::StoredTestList
