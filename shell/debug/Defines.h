#pragma once

#include <string_view>

#include "API/Metagame/StaticQuenzaBinding.h"
#include "shell/debug/EnvironmentData.h"
#include "shell/util/Singleton.h"

namespace Core {

/// The choices that hold for a whole run, read from the stored settings on first use.
class Defines : public Jyv::AutoCreateManager<Defines> {
 public:
  static constexpr std::string_view FullName = "Core.Defines";
  static constexpr std::string_view LogLevelKey = "quenza_log_level";

  Defines();

  /// Throws Engine::OperationCanceled once the application has quit.
  [[nodiscard]] static Defines& Current();

  /// Of the native real-time client.
  Quenza::QuenzaLogLevel QuenzaLogLevel;
  EnvironmentData CurrentEnvironmentData;
};

}  // namespace Core
