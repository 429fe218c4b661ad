#pragma once

#include "base/DateTime.h"

namespace Jyv::Core {

/// The instant at which the phone started, as its Java side tells it.
class BootTimePlugin {
 public:
  BootTimePlugin() = delete;

  /// In the editor, which has no phone, the start of 1970. Throws Engine::JavaException when the Java side fails.
  [[nodiscard]] static Base::DateTime GetUtcBootTime();
};

}  // namespace Jyv::Core
