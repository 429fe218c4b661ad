/*
 * Keeps dates as ticks counted from the first day of year 1, next to a zone and an offset, and
 * converts them to and from civil fields, Unix time and text. The parsers share a Scanner that
 * consumes pieces from the front, and TicksOf checks the resulting fields. The constructor clamps
 * whatever it gets to years 1 through 9999. Time spans have their own pair of functions, which use
 * unsigned arithmetic to cover the whole 64-bit range.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Text.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The distance from FirstDay to 1970-01-01, which turns Unix time into ticks by addition and back
// by subtraction.
constexpr TimeSpan UnixEpoch = chrono::sys_days() - FirstDay;
// One tick before year 10000 begins, so the last reading is 9999-12-31 23:59:59.9999999.
constexpr TimeSpan LastTick = chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay - TimeSpan(1);
constexpr std::size_t FractionDigits = 7;
constexpr std::uint64_t TicksPerSecond = TimeSpan::period::den;
constexpr std::uint64_t SecondsPerDay = 86'400;

/// Short enough to be added to any reading without overflow, and long enough to reach either end of the range.
TimeSpan Bounded(TimeSpan span) { return std::clamp(span, -LastTick, LastTick); }

// Gives nothing for fields that name no real moment. The fraction isn't checked as the others are
// but added: 1.5 seconds there carry into the next second.
std::optional<TimeSpan> TicksOf(const CivilTime& time) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(time.Year, 1, 9999) || !within(time.Month, 1, 12) || !within(time.Day, 1, 31) ||
      !within(time.Hour, 0, 23) || !within(time.Minute, 0, 59) || !within(time.Second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(time.Year) / time.Month / time.Day;
  // The day was checked against 31 only, so this is what refuses 30 February, or 29 February
  // outside a leap year.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date) - FirstDay + chrono::hours(time.Hour) + chrono::minutes(time.Minute) +
         chrono::seconds(time.Second) + Bounded(time.Fraction);
}

// For callers who state a date in code, where a wrong one is an error; the parsers use TicksOf and
// return nothing instead.
TimeSpan CheckedTicksOf(const CivilTime& time) {
  if (const auto ticks = TicksOf(time)) return *ticks;
  throw std::out_of_range("There is no such date or time.");
}

/// Takes the pieces of a date off the front of a text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  [[nodiscard]] bool IsAtEnd() const { return rest.empty(); }

  // Takes one character if it is among the letters, and otherwise leaves the text untouched, so it
  // also serves to test for optional parts.
  bool OneOf(std::string_view letters) {
    if (rest.empty() || letters.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Takes exactly that many digits and leaves any more in place: a year written "20245" leaves the
  // 5, and the "-" expected next is then missing.
  bool Number(std::size_t digits, int& value) {
    if (DigitCount() < digits) return false;
    value = ParseNumber<int>(Take(digits)).value_or(0);
    return true;
  }

  // May have taken some pieces when it fails, so the scanner can't be used for a second try.
  bool Date(CivilTime& time) {
    return Number(4, time.Year) && OneOf("-") && Number(2, time.Month) && OneOf("-") && Number(2, time.Day);
  }

  bool TimeOfDay(CivilTime& time) {
    if (!Number(2, time.Hour) || !OneOf(":") || !Number(2, time.Minute)) return false;
    // Seconds may be left out, as in "12:30", and a fraction can follow only when they are there.
    if (!OneOf(":")) return true;
    if (!Number(2, time.Second)) return false;
    // Passing the count itself as the limit admits a fraction of any length.
    return !OneOf(".") || Fraction(DigitCount(), time.Fraction);
  }

  /// At most `most` digits, padded to ticks.
  bool Fraction(std::size_t most, TimeSpan& fraction) {
    const std::size_t count = DigitCount();
    if (count == 0 || count > most) return false;
    std::string digits(Take(count));
    // Pads or cuts to seven digits: "25" becomes "2500000", a quarter of a second in ticks, while
    // "123456789" is cut to "1234567".
    digits.resize(FractionDigits, '0');
    fraction = TimeSpan(ParseNumber<int>(digits).value_or(0));
    return true;
  }

  /// Digits that the separator follows, which it takes with them; otherwise it takes nothing. -1 when they don't fit.
  std::optional<std::int64_t> DigitsBefore(char separator) {
    const std::size_t count = DigitCount();
    // Checked in this order so that rest[count] is read only when a character follows the digits.
    // "1.02:03:04" gives 1 before '.', while "02:03:04" gives nothing and stays whole.
    if (count == 0 || count == rest.size() || rest[count] != separator) return std::nullopt;
    const auto value = ParseNumber<std::int64_t>(Take(count)).value_or(-1);
    rest.remove_prefix(1);
    return value;
  }

  std::optional<chrono::minutes> Offset() {
    // Read before OneOf takes the sign away. It applies to the whole offset: "-03:30" is -(3 * 60
    // + 30) = -210 minutes.
    const int sign = rest.starts_with('-') ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (!OneOf("+-") || !Number(2, hours)) return std::nullopt;
    // Accepts "+05", "+0530" and "+05:30". A colon demands minutes after it, so "+05:" is refused.
    if ((OneOf(":") || !IsAtEnd()) && !Number(2, minutes)) return std::nullopt;
    if (hours > 23 || minutes > 59) return std::nullopt;
    return chrono::minutes(sign * (hours * 60 + minutes));
  }

 private:
  // The search finds nothing when all that is left is digits; the minimum turns that into the full
  // length.
  [[nodiscard]] std::size_t DigitCount() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

  std::string_view Take(std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::string_view rest;
};

}  // namespace

// The ticks hold the clock reading in the given zone, not the moment in UTC; Civil splits them
// without looking at the offset.
DateTime::DateTime(TimeSpan ticks, Zone zone, chrono::minutes offset)
    : ticks(std::clamp(ticks, TimeSpan::zero(), LastTick)), zone(zone), offset(offset) {}

DateTime DateTime::Unspecified(const CivilTime& time) { return {CheckedTicksOf(time), Zone::Unspecified}; }

DateTime DateTime::Utc(const CivilTime& time) { return {CheckedTicksOf(time), Zone::Utc}; }

DateTime DateTime::Local(const CivilTime& time, chrono::minutes offset) {
  return {CheckedTicksOf(time), Zone::Local, offset};
}

// Bounded before the addition, so that even the longest span can't overflow; the constructor then
// clamps the sum.
DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) { return {UnixEpoch + Bounded(sinceEpoch), Zone::Utc}; }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr auto Limit = chrono::ceil<chrono::seconds>(LastTick);
  // Clamped while still in seconds, because turning a huge count into ticks multiplies it and
  // would overflow.
  return FromUnixTime(std::clamp(chrono::seconds(seconds), -Limit, Limit));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  CivilTime time;
  if (!scanner.Date(time)) return std::nullopt;
  // Either the text ends after the date, or a separator and a time of day must follow.
  if (!scanner.IsAtEnd() && !(scanner.OneOf("Tt ") && scanner.TimeOfDay(time))) return std::nullopt;
  const auto ticks = TicksOf(time);
  if (!ticks) return std::nullopt;

  std::optional<DateTime> parsed;
  if (scanner.IsAtEnd()) {
    parsed = DateTime(*ticks, Zone::Unspecified);
  } else if (scanner.OneOf("Zz")) {
    parsed = DateTime(*ticks, Zone::Utc);
  } else if (const auto offset = scanner.Offset()) {
    // The ticks stay as written, and the offset is stored beside them.
    parsed = DateTime(*ticks, Zone::Local, *offset);
  }
  // Whatever is left over spoils the result, such as the "x" in a text ending with "Zx".
  return scanner.IsAtEnd() ? parsed : std::nullopt;
}

// Puts the month first and allows no shorter fields, fraction or zone: "02/29/2024 12:30:00".
std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  Scanner scanner(text);
  CivilTime time;
  if (!(scanner.Number(2, time.Month) && scanner.OneOf("/") && scanner.Number(2, time.Day) && scanner.OneOf("/") &&
        scanner.Number(4, time.Year) && scanner.OneOf(" ") && scanner.Number(2, time.Hour) && scanner.OneOf(":") &&
        scanner.Number(2, time.Minute) && scanner.OneOf(":") && scanner.Number(2, time.Second) && scanner.IsAtEnd())) {
    return std::nullopt;
  }
  const auto ticks = TicksOf(time);
  return ticks ? std::optional(DateTime(*ticks, Zone::Unspecified)) : std::nullopt;
}

CivilTime DateTime::Civil() const {
  // Whole days give the date, and the rest, less than a day, gives the clock.
  const auto days = chrono::floor<chrono::days>(ticks);
  const chrono::year_month_day date(FirstDay + days);
  const chrono::hh_mm_ss clock(ticks - days);
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(clock.hours().count()),
          .Minute = static_cast<int>(clock.minutes().count()),
          .Second = static_cast<int>(clock.seconds().count()),
          .Fraction = clock.subseconds()};
}

TimeSpan DateTime::UnixTime() const { return Instant() - UnixEpoch; }

// Rounds down and not toward zero, so half a second before 1970 is -1; seconds thus stay equally
// long on both sides of the epoch.
std::int64_t DateTime::UnixSeconds() const { return chrono::floor<chrono::seconds>(UnixTime()).count(); }

std::int64_t DateTime::UnixMilliseconds() const { return chrono::floor<chrono::milliseconds>(UnixTime()).count(); }

DateTime DateTime::ToUtc() const { return {Instant(), Zone::Utc}; }

// Keeps the moment and changes the reading: 10:30 UTC at an offset of 120 minutes reads 12:30. A
// reading pushed beyond the range is clamped.
DateTime DateTime::ToOffset(chrono::minutes newOffset) const { return {Instant() + newOffset, Zone::Local, newOffset}; }

DateTime DateTime::WithoutFraction() const { return {chrono::floor<chrono::seconds>(ticks), zone, offset}; }

std::string DateTime::ToString() const { return ToIsoString(false); }

std::string DateTime::ToRoundTripString() const { return ToIsoString(true); }

std::string DateTime::ToIsoString(bool allFractionDigits) const {
  const CivilTime time = Civil();
  std::string text = ToDateString() + fmt::format("T{:02}:{:02}:{:02}", time.Hour, time.Minute, time.Second);
  if (allFractionDigits || time.Fraction != TimeSpan::zero()) {
    // Leading zeros keep the place value: 2,500,000 ticks print as ".2500000", and the short form
    // trims that to ".25".
    text += fmt::format(".{:0{}}", time.Fraction.count(), FractionDigits);
    // In the short form the fraction isn't zero, so trimming stops at a digit and never reaches
    // the point.
    if (!allFractionDigits) text.erase(text.find_last_not_of('0') + 1);
  }
  // An unspecified zone adds nothing, and Parse reads such a text back as unspecified.
  if (zone == Zone::Utc) text += 'Z';
  if (zone == Zone::Local) {
    // Split without the sign, which is printed separately: -210 becomes "-03:30".
    const auto minutes = chrono::abs(offset).count();
    text += fmt::format("{}{:02}:{:02}", offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

std::string DateTime::ToDateString() const {
  const CivilTime time = Civil();
  return fmt::format("{:04}-{:02}-{:02}", time.Year, time.Month, time.Day);
}

// Writes the form that ParseInvariant reads; the fraction and the zone are lost.
std::string DateTime::ToInvariantString() const {
  const CivilTime time = Civil();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month, time.Day, time.Year, time.Hour, time.Minute,
                     time.Second);
}

// Moves the reading and keeps zone and offset. A sum beyond either end stops at that end.
DateTime operator+(DateTime time, TimeSpan span) { return {time.ticks + Bounded(span), time.zone, time.offset}; }

// Bounded before the minus sign, since the most negative span has no positive counterpart.
DateTime operator-(DateTime time, TimeSpan span) { return time + -Bounded(span); }

std::string FormatTimeSpan(TimeSpan span) {
  // In unsigned arithmetic, so that the shortest span has a size too.
  const std::uint64_t size = span.count() < 0 ? 0 - static_cast<std::uint64_t>(span.count()) : span.count();
  const std::uint64_t ticks = size % TicksPerSecond;
  const std::uint64_t seconds = size / TicksPerSecond;
  std::string text = span.count() < 0 ? "-" : "";
  // Days appear from the first full one on: 90,061 seconds give "1.01:01:01".
  if (seconds >= SecondsPerDay) text += fmt::format("{}.", seconds / SecondsPerDay);
  text += fmt::format("{:02}:{:02}:{:02}", seconds % SecondsPerDay / 3600, seconds % 3600 / 60, seconds % 60);
  if (ticks != 0) text += fmt::format(".{:0{}}", ticks, FractionDigits);
  return text;
}

// Reads what FormatTimeSpan writes, and gives nothing for any other form or for a span that
// doesn't fit.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  Scanner scanner(text);
  const bool isNegative = scanner.OneOf("-");
  // Days are optional, and the point after them tells them from hours. Too many digits give -1,
  // which is refused below.
  const std::int64_t days = scanner.DigitsBefore('.').value_or(0);
  CivilTime time;
  if (!(scanner.Number(2, time.Hour) && scanner.OneOf(":") && scanner.Number(2, time.Minute) && scanner.OneOf(":") &&
        scanner.Number(2, time.Second))) {
    return std::nullopt;
  }
  // Here an eighth digit is refused, whereas DateTime::Parse drops it.
  if (scanner.OneOf(".") && !scanner.Fraction(FractionDigits, time.Fraction)) return std::nullopt;
  // Hours stop at 23 even for long spans, because full days belong in front.
  if (!scanner.IsAtEnd() || time.Hour > 23 || time.Minute > 59 || time.Second > 59) return std::nullopt;

  // A negative span may reach one tick further than a positive one.
  constexpr std::uint64_t TicksPerDay = SecondsPerDay * TicksPerSecond;
  constexpr auto Longest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
  // Limits days to 10,675,199 before they are multiplied, so the sum below can't wrap around and
  // pass for a small one.
  if (days < 0 || static_cast<std::uint64_t>(days) > Longest / TicksPerDay) return std::nullopt;
  const std::uint64_t seconds = (time.Hour * 60 + time.Minute) * 60 + time.Second;
  const std::uint64_t size = days * TicksPerDay + seconds * TicksPerSecond + time.Fraction.count();
  if (size > Longest - (isNegative ? 0 : 1)) return std::nullopt;
  // Negated while unsigned, so that a size of 2^63 becomes the smallest signed value, which
  // negating a signed number couldn't produce.
  return TimeSpan(isNegative ? static_cast<std::int64_t>(0 - size) : static_cast<std::int64_t>(size));
}

}  // namespace Base
