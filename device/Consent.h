#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/Guarded.h"
#include "device/CallbackThread.h"
#include "engine/java/JavaBridge.h"

namespace Device {

/// The Java side's consent component. It keeps the player's answer in the stored settings.
class Consent : public std::enable_shared_from_this<Consent> {
 public:
  explicit Consent(std::shared_ptr<CallbackThread> callbacks) : callbacks(std::move(callbacks)) {}

  /// A desktop can't tell where it is, so it assumes that the player must be asked.
  std::atomic<bool> IsInRegulatedRegion = true;

  void Register();

 private:
  enum Status : std::int32_t { Unknown, NotApplicable, Granted, Denied };

  [[nodiscard]] std::int32_t CurrentStatus() const;
  void Answer(Status status);
  void CallBack() const;

  const std::shared_ptr<CallbackThread> callbacks;
  Base::Guarded<std::optional<Engine::JavaObject>> listener;
};

}  // namespace Device
