#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "API/Core/StatusException.h"

namespace Corvana::Platform::Leaderboards {

/// Why a fetch failed, with the HTTP status that it stands for. NotFound is also the failure of an answer without
/// entries.
class LeaderboardException : public StatusException<LeaderboardException> {
 public:
  using StatusException::StatusException;

  /// "unknown error", a line feed, then the message.
  [[nodiscard]] static LeaderboardException Unknown(const std::string& message, std::int32_t statusCode,
                                                    std::exception_ptr inner = nullptr);

  void SetStatusCode(std::int32_t code) { statusCode = code; }
};

}  // namespace Corvana::Platform::Leaderboards
