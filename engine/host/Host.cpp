/*
 * Answers for the clock, the time zone and randomness straight from the system. The derived
 * answers, such as identifiers and conversions to UTC, are built on the virtual ones, so a
 * replacement of those carries through to them.
 */
#include "engine/host/Host.h"

#include <array>
#include <bit>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <time.h>

#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Engine {

using Base::DateTime;

DateTime Host::UtcNow() const {
  return DateTime::FromUnixTime(
      std::chrono::floor<Base::TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

DateTime Host::UtcNowOrSystem() {
  if (const auto host = PinOrNull()) return host->UtcNow();
  return Host().UtcNow();
}

std::chrono::minutes Host::UtcOffsetAt(DateTime instant) const {
  const std::time_t seconds = instant.UnixSeconds();
  std::tm local{};
  // An instant that the system cannot convert counts as having no offset from UTC.
  if (!::localtime_r(&seconds, &local)) return {};
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

Base::TimeSpan Host::Uptime() const {
  timespec now{};
  // On Linux this clock also counts suspended time, which CLOCK_MONOTONIC leaves out.
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) throw std::runtime_error("The system has no boot clock.");
  return std::chrono::floor<Base::TimeSpan>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

void Host::FillRandom(std::span<std::uint8_t> bytes) {
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("The system has no random bytes to give.");
  }
}

void Host::OpenUrl(const std::string& url) {
  RequireMainThread();
  Open(url);
}

void Host::SetClipboardText(const std::string& text) {
  RequireMainThread();
  PutOnClipboard(text);
}

void Host::Open(const std::string& url) { Base::Console::Warning("There is no desktop to open {} on.", url); }

// The text is not shown: it may be anything the player copies.
void Host::PutOnClipboard(const std::string& /*text*/) { Base::Console::Warning("There is no clipboard to copy to."); }

DateTime Host::ToUtc(DateTime time) const {
  if (time.GetZone() != DateTime::Zone::Unspecified) return time.ToUtc();
  // The offset depends on the instant being sought; a first guess finds it, also next to a change of the clocks.
  const DateTime guess = time - UtcOffsetAt(time);
  // Two hours ahead of UTC, 12:00 gives a guess of 10:00, and the offset in force at that guess
  // decides the result.
  return (time - UtcOffsetAt(guess)).ToUtc();
}

std::string Host::NewGuid() {
  std::array<std::uint8_t, 16> bytes{};
  FillRandom(bytes);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.

  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // The positions count the hyphens already inserted, so they must stay in ascending order; 32
  // digits become 36 characters.
  for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, "-");
  return text;
}

double Host::RandomValue() {
  std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
  FillRandom(bytes);
  // A double holds 53 bits exactly, so the upper 53 of the 64 are kept. The largest result is 1
  // minus 2 to the power of -53, and rounding can never yield 1.
  return static_cast<double>(std::bit_cast<std::uint64_t>(bytes) >> 11) * 0x1p-53;
}

}  // namespace Engine
