#pragma once

#include <cstdint>

namespace Utils {

/// The time in Unix seconds: the device's, until a server has said better.
class SafeClock {
 public:
  [[nodiscard]] static std::int64_t SystemTimestamp();

  void SetServerTimestamp(std::int64_t serverTimestamp);

  [[nodiscard]] std::int64_t Now() const { return SystemTimestamp() - TimeOffset(); }

  /// How far the device's clock is ahead.
  [[nodiscard]] std::int64_t TimeOffset() const { return systemTimestamp - safeTimestamp; }

 private:
  std::int64_t systemTimestamp = SystemTimestamp();
  std::int64_t safeTimestamp = systemTimestamp;
};

}  // namespace Utils
