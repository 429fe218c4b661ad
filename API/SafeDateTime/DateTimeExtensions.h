#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace Corvana::Services::DateTime {
inline namespace DateTimeExtensions {

/// The whole milliseconds from 1970-01-01T00:00:00 to the reading, both on its own clock, truncated toward zero.
[[nodiscard]] std::int64_t ToMillis(Base::DateTime date);

/// 1970-01-01T00:00:00Z and that many seconds. Throws std::out_of_range beyond the years 1 to 9999.
[[nodiscard]] Base::DateTime FromEpoch(std::int64_t timestamp);

}  // namespace DateTimeExtensions
}  // namespace Corvana::Services::DateTime
