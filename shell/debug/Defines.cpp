#include "shell/debug/Defines.h"

#include "engine/storage/StoredSettings.h"

namespace Core {
namespace {

constexpr int LoggingDisabled = 4;

}  // namespace

Defines::Defines()
    : QuenzaLogLevel(Engine::StoredSettings::Current().GetInteger(LogLevelKey).value_or(LoggingDisabled)),
      CurrentEnvironmentData(EnvironmentData::ReadEnv(EnvironmentData::Local())) {}

Defines& Defines::Current() {
  if (Defines* defines = Instance()) return *defines;
  throw Engine::OperationCanceled();
}

}  // namespace Core
