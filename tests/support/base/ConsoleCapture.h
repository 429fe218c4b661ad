#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Console.h"
#include "base/Mutex.h"

namespace Testing {

/// Collects the console's lines while it lives. A test that fails shows the warnings and errors that it left untaken.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();

  /// Each returns the lines written since it was last called.
  std::vector<std::string> TakeLines() { return Take(Base::Console::Severity::Ordinary); }
  std::vector<std::string> TakeWarnings() { return Take(Base::Console::Severity::Warning); }
  std::vector<std::string> TakeErrors() { return Take(Base::Console::Severity::Error); }
  /// Every entry, whatever its severity.
  std::vector<std::string> TakeAll();

 private:
  std::vector<std::string> Take(Base::Console::Severity severity);

  Base::Mutex mutex;
  std::vector<std::pair<Base::Console::Severity, std::string>> lines;
  Base::Subscription redirection;
};

}  // namespace Testing
