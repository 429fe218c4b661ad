#include "API/SafeDateTime/DateTimeExtensions.h"

#include <stdexcept>

namespace Corvana::Services::DateTime {
inline namespace DateTimeExtensions {

std::int64_t ToMillis(Base::DateTime date) {
  static const Base::TimeSpan Epoch = Base::DateTime::Unspecified({.Year = 1970}).Ticks();
  return std::chrono::duration_cast<std::chrono::milliseconds>(date.Ticks() - Epoch).count();
}

Base::DateTime FromEpoch(std::int64_t timestamp) {
  const Base::DateTime date = Base::DateTime::FromUnixSeconds(timestamp);
  if (date.UnixSeconds() != timestamp) throw std::out_of_range("There is no date that many seconds from 1970.");
  return date;
}

}  // namespace DateTimeExtensions
}  // namespace Corvana::Services::DateTime
