#pragma once

#include "base/Enum.h"

namespace Corvana::Platform {

/// An entry passes when its level is at or below the logger's.
enum class PlatformLogLevel { Suppress = -1, Fatal = 0, Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

constexpr auto NamesOf(PlatformLogLevel) {
  using enum PlatformLogLevel;
  return Base::EnumNames<PlatformLogLevel>({{Suppress, "Suppress"},
                                            {Fatal, "Fatal"},
                                            {Error, "Error"},
                                            {Warn, "Warn"},
                                            {Info, "Info"},
                                            {Debug, "Debug"},
                                            {Trace, "Trace"}});
}

}  // namespace Corvana::Platform
