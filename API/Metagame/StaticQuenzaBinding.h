#pragma once

namespace Quenza {

enum class QuenzaLogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Disable = 4 };

/// The only code that calls the native real-time client. This is the part of it that an app may use.
namespace StaticQuenzaBinding {

/// At any time, from any thread. Until it is called, the client logs nothing.
void SetLogLevel(QuenzaLogLevel logLevel);
[[nodiscard]] QuenzaLogLevel CurrentLogLevel();

}  // namespace StaticQuenzaBinding
}  // namespace Quenza
