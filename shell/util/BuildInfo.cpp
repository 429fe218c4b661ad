/*
 * Loads the build's description when the manager is created and exchanges the number stored by the
 * last run for the current one. The static accessors go through Instance(), so the first of them
 * to be called does this work.
 */
#include "shell/util/BuildInfo.h"

#include "base/Console.h"
#include "engine/storage/StoredSettings.h"

namespace Jyv {

using namespace Engine;

const BuildInfoData* BuildInfo::Data() {
  const BuildInfo* info = Instance();
  return info && info->data ? &*info->data : nullptr;
}

std::string BuildInfo::BuildNumber() { return Data() ? Data()->BuildNumber : ""; }

std::string BuildInfo::AppVersion() { return Data() ? Data()->AppVersion : ""; }

bool BuildInfo::HasBuildNumberChanged() { return Data() && BuildNumber() != LastRunBuildNumber(); }

std::string BuildInfo::LastRunBuildNumber() { return Instance() ? Instance()->lastRunBuildNumber : ""; }

void BuildInfo::SetLastRunBuildNumber(std::string number) {
  if (BuildInfo* info = Instance()) info->lastRunBuildNumber = std::move(number);
}

void BuildInfo::OnCreate() {
  constexpr std::string_view LastRunKey = "LastRunBuildNumber";

  // Throws for a second manager before anything is read or stored.
  Managed::OnCreate();
  const auto* text = Assets::Current().Load<std::string>(BuildInfoDataFileName);
  if (!text) return;
  data.emplace(*text);
  Base::Console::Log("{}", data->ToString());

  StoredSettings& stored = StoredSettings::Current();
  // Read before the new number overwrites it, or no change would ever show. On a first run it is
  // empty, which counts as a change.
  lastRunBuildNumber = stored.GetText(LastRunKey).value_or("");
  Base::Console::Log("Last run build number: {}", lastRunBuildNumber);
  stored.Set(LastRunKey, data->BuildNumber);
  stored.Flush();
}

}  // namespace Jyv
