/*
 * Builds the choices for the run from the stored settings: the log level, which is Disable when
 * none is stored, and the server overrides laid over the local server.
 */
#include "shell/debug/Defines.h"

#include "engine/storage/StoredSettings.h"

namespace Core {
namespace {

Quenza::QuenzaLogLevel StoredLogLevel() {
  const auto stored = Engine::StoredSettings::Current().GetInteger(Defines::LogLevelKey);
  return stored ? static_cast<Quenza::QuenzaLogLevel>(*stored) : Quenza::QuenzaLogLevel::Disable;
}

}  // namespace

Defines::Defines()
    : QuenzaLogLevel(StoredLogLevel()), CurrentEnvironmentData(EnvironmentData::ReadEnv(EnvironmentData::Local())) {}

Defines& Defines::Current() {
  if (Defines* defines = Instance()) return *defines;
  throw Engine::OperationCanceled();
}

}  // namespace Core
