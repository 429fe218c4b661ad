#pragma once

#include <memory>

#include "Runtime/Core/ApplicationEvents/IPlatformApplicationEvents.h"

namespace Corvana::Platform {

/// Turns the activity's callbacks into the foreground and background events.
class ApplicationEventsAndroidBinding final : public IPlatformApplicationEventsBinding,
                                              public std::enable_shared_from_this<ApplicationEventsAndroidBinding> {
 public:
  /// Registers with the Java side.
  void Start();

 private:
  void OnActivityResumed() { ApplicationEnteredForeground.Raise(); }
  void OnActivityStopped() { ApplicationEnteredBackground.Raise(); }
};

}  // namespace Corvana::Platform
