#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/tasks/Task.h"

namespace Corvana::Services::DateTime {

/// What the time endpoint answered: the server's time, or why there is none.
struct HttpTimeAnswer {
  std::optional<Base::DateTime> ServerTime;
  /// The request's error, or "failed to parse text to date " and the body.
  std::string Error;
  /// The host's uptime when the answer came.
  Base::TimeSpan ReceivedAt{0};
};

/// GET "/" on the time host, whose answer is the Unix time in seconds. Main thread only.
Engine::Task<HttpTimeAnswer> RequestHttpTime();

}  // namespace Corvana::Services::DateTime
