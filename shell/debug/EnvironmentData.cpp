/*
 * Supplies the server records: fixed values for the local one, and addresses from the
 * application's settings for the other two.
 */
#include "shell/debug/EnvironmentData.h"

#include "engine/Application.h"
#include "engine/storage/StoredSettings.h"

namespace Core {

using namespace Engine;

namespace {

constexpr int Port = 3250;

std::string Setting(std::string_view name) { return Application::Current().Info().Settings.Get(name); }

}  // namespace

EnvironmentData EnvironmentData::Local() { return {"local", "localhost", Port, "dev-stack"}; }

EnvironmentData EnvironmentData::Stag() { return {"stag", Setting("StagMetagameUrl"), Port, "dev-stack"}; }

EnvironmentData EnvironmentData::Prod() { return {"prod", Setting("ProdMetagameUrl"), Port, "green-stack"}; }

// The result leaves MetagameType empty, so even with nothing stored it doesn't equal Local(),
// whose type is "local": the comparison covers the type too.
EnvironmentData EnvironmentData::ReadEnv(const EnvironmentData& fallback) {
  const StoredSettings& stored = StoredSettings::Current();
  return {.MetagameUrl = stored.GetText(UrlKey).value_or(fallback.MetagameUrl),
          .MetagamePort = stored.GetInteger(PortKey).value_or(fallback.MetagamePort),
          .MetagameStack = stored.GetText(StackKey).value_or(fallback.MetagameStack)};
}

}  // namespace Core
