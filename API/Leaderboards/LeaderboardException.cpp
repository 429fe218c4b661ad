/*
 * Builds the exception for an unknown error.
 */
#include "API/Leaderboards/LeaderboardException.h"

namespace Corvana::Platform::Leaderboards {

LeaderboardException LeaderboardException::Unknown(const std::string& message, std::int32_t statusCode,
                                                   std::exception_ptr inner) {
  // The braced return uses a constructor inherited from StatusException. An empty message still
  // leaves the line feed.
  return {"unknown error\n" + message, statusCode, std::move(inner)};
}

}  // namespace Corvana::Platform::Leaderboards
