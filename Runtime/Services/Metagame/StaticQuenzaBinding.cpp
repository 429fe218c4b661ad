/*
 * Passes a new log level to the native library and keeps a copy, so that CurrentLogLevel can
 * answer without asking the library.
 */
#include "API/Metagame/StaticQuenzaBinding.h"

#include <atomic>

extern "C" void qz_lib_set_default_log_level(int level);

namespace Quenza::StaticQuenzaBinding {
namespace {

std::atomic<QuenzaLogLevel> currentLogLevel = QuenzaLogLevel::Disable;

}  // namespace

void SetLogLevel(QuenzaLogLevel logLevel) {
  qz_lib_set_default_log_level(static_cast<int>(logLevel));
  currentLogLevel = logLevel;
}

QuenzaLogLevel CurrentLogLevel() { return currentLogLevel; }

}  // namespace Quenza::StaticQuenzaBinding
