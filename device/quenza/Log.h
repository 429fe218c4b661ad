#pragma once

#include <string>

#include "device/quenza/Native.h"

namespace Quenza::Native {

/// To the log function that the library was given, when the level passes the default level.
void Log(LogLevel level, const std::string& text);

}  // namespace Quenza::Native
