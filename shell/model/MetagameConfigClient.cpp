/*
 * Finds the configuration document and hands it to the configuration cache together with the
 * gameplay check. A substitute from the application's resource comes first, then the bundled
 * document if no base URL is set, and otherwise the download.
 */
#include "shell/model/MetagameConfigClient.h"

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/scene/Assets.h"
#include "engine/web/WebClient.h"
#include "game/contract/BundledConfiguration.h"
#include "shell/debug/Defines.h"
#include "shell/startup/Running.h"

namespace Metagame {

using namespace Engine;

namespace {

// The player waits at the splash meanwhile.
constexpr std::chrono::seconds DownloadTimeout{4};
// Fifteen times the bundled document. Reading one costs some twenty times its size, which a larger one would not leave.
constexpr std::size_t LargestDocument = std::size_t{1} << 20;

std::string DocumentUrl(std::string_view baseUrl) {
  // Each type other than "prod" reads from the "stag" folder.
  const bool isProduction = Core::Defines::Current().CurrentEnvironmentData.MetagameType == "prod";
  // The slash is added only where the base lacks one: "host/cfg" and "host/cfg/" both give
  // "host/cfg/p/stag/config.json" for a project "p".
  return fmt::format("{}{}{}/{}/config.json", baseUrl, baseUrl.ends_with('/') ? "" : "/",
                     App::Setup().PlatformProjectId, isProduction ? "prod" : "stag");
}

Task<std::string> FetchDocument() {
  const std::string baseUrl = Application::Current().Info().Settings.Get("ConfigurationBaseUrl");
  if (baseUrl.empty()) co_return BundledConfiguration().value_or("{}");

  WebResponse response = co_await WebClient::Current().Send(
      {.Url = DocumentUrl(baseUrl), .Timeout = DownloadTimeout, .LargestBody = LargestDocument});
  if (response.State == WebRequestState::Success) co_return std::move(response.Body);
  Base::Console::Error("The configuration was not downloaded, so the defaults hold: {}", response.Error);
  // An object without keys still goes through the cache's usual path, but brings no values of its
  // own.
  co_return "{}";
}

}  // namespace

Task<> MetagameConfigClient::DownloadConfigs() {
  const auto* given = Assets::Current().Load<ConfigurationSource>(ConfigurationSource::Resource);
  // A copy, so that the substitute and the check stay valid across the wait below.
  const ConfigurationSource source = given ? *given : ConfigurationSource();
  const std::string document = source.Substitute ? *source.Substitute : co_await FetchDocument();
  Provider.ConfigCache.UpdateCache(document, source.CheckGameplay);
}

}  // namespace Metagame
