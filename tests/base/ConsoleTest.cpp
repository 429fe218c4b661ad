/*
 * Feeds hostile and multi-line text to the console and reads back what ConsoleCapture collected.
 * Taking the warnings and errors separately shows which severity each entry went to.
 */
#include <gmock/gmock.h>

#include "base/Console.h"
#include "base/Text.h"
#include "tests/support/base/ConsoleCapture.h"
#include "tests/support/base/OutsideText.h"

namespace Base {
namespace {

using namespace Testing;
using namespace testing;

TEST(ConsoleTest, NoTextCanForgeOrFloodALine) {
  ConsoleCapture console;
  for (const auto& text : OutsideTexts()) {
    Console::Warning("The member {} is refused.", text);
    Console::Error("{}", text);
    Console::Write(Console::Severity::Warning, text);
  }
  const auto warnings = console.TakeWarnings();
  const auto errors = console.TakeErrors();
  ExpectLinesOfOurs(warnings);
  ExpectLinesOfOurs(errors);
  // Line breaks and control bytes come out as visible escapes, so "error: forged" can't start a
  // line of its own.
  EXPECT_THAT(warnings, Contains(StartsWith(R"(The member line break\nerror: forged\r\nerror: forged is refused.)")));
  EXPECT_THAT(errors, Contains(R"(escape\x1B[2J\x1B]0;title\x07\x9B31m)"));
  EXPECT_THAT(errors, Contains(AllOf(StartsWith("five megabytes xxx"), EndsWith(" more bytes]"))));
}

TEST(ConsoleTest, LinesThatBelongTogetherAreOneEntryAndEachIsFit) {
  ConsoleCapture console;
  const std::vector<std::string_view> lines = {"A message", "  \"Member\": \"one\\ntwo\"", "two\nlines"};
  Console::Write(Console::Severity::Error, lines);
  // The breaks between the three elements stay real, while the one inside "two\nlines" is escaped.
  EXPECT_THAT(console.TakeErrors(), ElementsAre("A message\n  \"Member\": \"one\\ntwo\"\ntwo\\nlines"));
}

}  // namespace
}  // namespace Base
