#pragma once

namespace Traffic {

/// A timer that runs on its caller's time.
class IManualTimer {
 public:
  virtual ~IManualTimer() = default;

  /// Lets that much time pass; true from when the timer is due until it is disabled or reset.
  [[nodiscard]] virtual bool Check(float deltaTime) = 0;
  virtual void Disable() = 0;
  /// Starts again from 0, enabled.
  virtual void Reset() = 0;
};

class ManualTimer final : public IManualTimer {
 public:
  explicit ManualTimer(float target) : target(target) {}

  [[nodiscard]] bool Check(float deltaTime) override {
    if (!enabled) return false;
    secondsElapsed += deltaTime;
    return target <= secondsElapsed;
  }
  void Disable() override { enabled = false; }
  void Reset() override {
    secondsElapsed = 0;
    enabled = true;
  }

 private:
  float target;
  float secondsElapsed = 0;
  bool enabled = true;
};

/// Never fires.
class DumbManualTimer final : public IManualTimer {
 public:
  [[nodiscard]] bool Check(float) override { return false; }
  void Disable() override {}
  void Reset() override {}
};

}  // namespace Traffic
