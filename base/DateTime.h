#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date and a time of day, as a calendar and a clock show them.
struct CivilTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  TimeSpan Fraction{0};

  bool operator==(const CivilTime&) const = default;
};

/// A clock's reading between the years 1 and 9999, with what is known of its zone. Values compare as instants, a
/// reading without a zone counting as UTC. Whatever would leave the range stops at its end.
class DateTime {
 public:
  enum class Zone { Unspecified, Utc, Local };

  /// The start of year 1, without a zone.
  constexpr DateTime() = default;

  /// These three throw std::out_of_range for a date or time that does not exist.
  [[nodiscard]] static DateTime Unspecified(const CivilTime& time);
  [[nodiscard]] static DateTime Utc(const CivilTime& time);
  [[nodiscard]] static DateTime Local(const CivilTime& time, std::chrono::minutes offset);

  /// The UTC time that long after the start of 1970.
  [[nodiscard]] static DateTime FromUnixTime(TimeSpan sinceEpoch);
  [[nodiscard]] static DateTime FromUnixSeconds(std::int64_t seconds);

  /// ISO 8601: a date, then optionally a time with an optional fraction and zone.
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

  /// The invariant general form "MM/dd/yyyy HH:mm:ss", as a reading without a zone.
  [[nodiscard]] static std::optional<DateTime> ParseInvariant(std::string_view text);

  [[nodiscard]] Zone GetZone() const { return zone; }
  [[nodiscard]] std::chrono::minutes Offset() const { return offset; }
  /// The reading, counted from the start of year 1.
  [[nodiscard]] TimeSpan Ticks() const { return ticks; }
  [[nodiscard]] CivilTime Civil() const;

  [[nodiscard]] TimeSpan UnixTime() const;
  [[nodiscard]] std::int64_t UnixSeconds() const;
  [[nodiscard]] std::int64_t UnixMilliseconds() const;

  /// The same instant on another clock.
  [[nodiscard]] DateTime ToUtc() const;
  [[nodiscard]] DateTime ToOffset(std::chrono::minutes newOffset) const;

  [[nodiscard]] DateTime WithoutFraction() const;

  /// ISO 8601, such as "2024-03-05T07:08:09.25Z": the fraction without trailing zeros, then "Z", the offset or nothing.
  [[nodiscard]] std::string ToString() const;
  /// The date of the reading alone, such as "2024-03-05".
  [[nodiscard]] std::string ToDateString() const;

  /// The same with all seven fraction digits, such as "2024-03-05T07:08:09.2500000Z", which reads back unchanged.
  [[nodiscard]] std::string ToRoundTripString() const;

  /// The invariant general form, such as "03/05/2024 07:08:09": whole seconds, and no zone.
  [[nodiscard]] std::string ToInvariantString() const;

  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span);
  friend TimeSpan operator-(DateTime left, DateTime right) { return left.Instant() - right.Instant(); }
  friend bool operator==(DateTime left, DateTime right) { return left.Instant() == right.Instant(); }
  friend std::strong_ordering operator<=>(DateTime left, DateTime right) { return left.Instant() <=> right.Instant(); }

 private:
  DateTime(TimeSpan ticks, Zone zone, std::chrono::minutes offset = {});

  [[nodiscard]] TimeSpan Instant() const { return ticks - offset; }
  [[nodiscard]] std::string ToIsoString(bool allFractionDigits) const;

  TimeSpan ticks{0};
  Zone zone = Zone::Unspecified;
  std::chrono::minutes offset{0};
};

/// The constant form of a span: an optional "-", the days and "." when there are any, "hh:mm:ss", and "." with seven
/// fraction digits when the fraction is not zero, such as "-1.02:03:04.5000000".
[[nodiscard]] std::string FormatTimeSpan(TimeSpan span);
[[nodiscard]] std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace Base
