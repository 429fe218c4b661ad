/*
 * Diverts the console's lines into a list, from which tests take them by severity or all together;
 * what is taken leaves the list, so each line is returned once. A mutex guards the list against
 * writers on other threads.
 */
#include "tests/support/base/ConsoleCapture.h"

#include <utility>

#include <gtest/gtest.h>

#include "base/Text.h"

namespace Testing {

using Base::Console::Severity;

ConsoleCapture::ConsoleCapture()
    : redirection(Base::Console::Redirect([this](Severity severity, std::string_view line) {
        const Base::MutexLock lock(mutex);
        lines.emplace_back(severity, line);
      })) {}

ConsoleCapture::~ConsoleCapture() {
  // Must come first, or the lines written below would come back into the list being walked.
  redirection.Reset();
  if (!testing::Test::HasFailure()) return;
  for (const auto& [severity, entry] : lines) Base::Console::Write(severity, Base::Split(entry, '\n'));
}

std::vector<std::string> ConsoleCapture::Take(Severity severity) {
  const Base::MutexLock lock(mutex);
  std::vector<std::string> taken;
  for (const auto& line : lines) {
    if (line.first == severity) taken.push_back(line.second);
  }
  std::erase_if(lines, [severity](const auto& line) { return line.first == severity; });
  return taken;
}

std::vector<std::string> ConsoleCapture::TakeAll() {
  const Base::MutexLock lock(mutex);
  std::vector<std::string> taken;
  for (auto& line : std::exchange(lines, {})) taken.push_back(std::move(line.second));
  return taken;
}

}  // namespace Testing
