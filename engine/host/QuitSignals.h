#pragma once

namespace Engine {

/// From now on SIGINT and SIGTERM only ask the loop to quit, and a closed pipe or socket is an ordinary error.
void CatchQuitSignals();

[[nodiscard]] bool WasQuitSignalled();

}  // namespace Engine
