#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "base/DateTime.h"
#include "engine/Ambient.h"

namespace Engine {

/// What the machine answers differently every time: the wall clock, the time zone and randomness. This class asks the
/// system; a window adds the desktop's services, and a test replaces what it wants to control. Any thread may ask.
class Host : public Ambient<Host> {
 public:
  Host() = default;
  virtual ~Host() = default;

  [[nodiscard]] virtual Base::DateTime UtcNow() const;
  [[nodiscard]] virtual std::chrono::minutes UtcOffsetAt(Base::DateTime instant) const;

  /// The time since the machine started, asleep or not. Unlike the wall clock, nobody can set it.
  [[nodiscard]] virtual Base::TimeSpan Uptime() const;

  /// Fit for keys.
  virtual void FillRandom(std::span<std::uint8_t> bytes);

  /// Main thread only. Without a window there is nobody to show it to, which gives a warning.
  void OpenUrl(const std::string& url);
  /// Main thread only. Without a window there is no clipboard, which gives a warning.
  void SetClipboardText(const std::string& text);

  /// The published host's wall clock, or the system's when none is published, as for another thread at the very end
  /// of a run. For what must not fail then: the time of a log line or of a metric.
  [[nodiscard]] static Base::DateTime UtcNowOrSystem();

  [[nodiscard]] Base::DateTime LocalNow() const { return ToLocal(UtcNow()); }
  [[nodiscard]] Base::DateTime ToLocal(Base::DateTime instant) const { return instant.ToOffset(UtcOffsetAt(instant)); }

  /// A reading without a zone counts as local time.
  [[nodiscard]] Base::DateTime ToUtc(Base::DateTime time) const;

  /// A random UUID in lower case, with hyphens.
  [[nodiscard]] std::string NewGuid();

  /// From 0 up to, but not including, 1.
  [[nodiscard]] double RandomValue();

 private:
  // What a window or a test does in place of the warnings. The public entries check the thread and then call these, so
  // that no host can leave the check out.
  virtual void Open(const std::string& url);
  virtual void PutOnClipboard(const std::string& text);
};

}  // namespace Engine
