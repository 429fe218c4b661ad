// Links that open the app. The first line is the URL, which the engine's parser takes apart and the deep-link service
// follows; the rest is the body of the look-up's answer. A link may only ever send a GET for one short id to the
// deep-link host.

#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Networking/PlatformNetworking.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Threading/PlatformThreading.h"
#include "Runtime/Services/DeepLink/DeepLinkService.h"
#include "base/Text.h"
#include "device/Phone.h"
#include "engine/scene/Assets.h"
#include "engine/web/Url.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/sdk/Core.h"

namespace {

using namespace Corvana::Platform;

struct Invite {
  std::string Code;
  int Level = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"code", &Invite::Code}, Base::Key{"level", &Invite::Level}};
};

// Members are built in the order they are declared, and later ones need earlier ones: the
// identification takes the engine's data folder, the device info needs a registered phone, and the
// service takes the network and the identification. Keep that order when adding a member.
struct Machine {
  // The body runs after all the members are built, so the engine is already up when its assets are
  // asked for, and the config is added only once the service exists.
  Machine() { Engine::Assets::Current().Add("DeepLinkConfig", std::string(R"({"domains": ["links.example.com"]})")); }

  Fuzzing::Headless Engine;
  Device::Phone Phone;
  std::shared_ptr<PlatformIdentification> Identification = Fuzzing::NewIdentification(Engine.DataFolder.Path());
  std::shared_ptr<PlatformDeviceInfo> DeviceInfo = Fuzzing::NewDeviceInfo();
  std::shared_ptr<PlatformNetworking> Network =
      std::make_shared<PlatformNetworking>(std::make_shared<PlatformThreading>(), *Identification, *DeviceInfo);
  DeepLink::DeepLinkService Links{OrSilent(nullptr), std::make_shared<DeepLink::DeepLinkApi>(Network), Identification};
  Base::Subscription Invites = Links.Subscribe<Invite>("invite", [](const Invite&) {});
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the service's own address, which throws if it stops parsing.
  const Engine::Url Host = Engine::Url::Parse(PlatformServices::DeepLinkHost.Url("/")).value();
};

// Text that does not parse is a valid outcome and ends the check. What does parse must equal its
// own lower-case copy, so a scheme kept as "HTTP" fails.
void CheckParsed(const std::string& text) {
  const auto url = Engine::Url::Parse(text);
  if (!url) return;
  if (url->Scheme != Base::ToLower(url->Scheme) || url->Host != Base::ToLower(url->Host)) {
    Fuzzing::FailHarness("A parsed URL kept capitals in its scheme or host.");
  }
  if (url->Port < 0 || url->Port > 65535) Fuzzing::FailHarness("A parsed URL has no port's number.");
  // No answer is expected here; the call only has to cope with whatever host the parser let
  // through.
  std::ignore = Engine::IsNowhere(url->Host);
}

void CheckLookUp(const Machine& machine, const Engine::WebRequest& request) {
  const auto url = Engine::Url::Parse(request.Url);
  if (!url || !url->HasOriginOf(machine.Host) || request.Method != "GET" || !url->Query.empty()) {
    Fuzzing::FailHarness("A link sent a request elsewhere: " + request.Method + " " + request.Url);
  }
  // "/deeplink/abc" splits into "", "deeplink" and "abc". "/deeplink/a/b" gives four segments and
  // "/deeplink/" an empty last one, so both fail.
  const auto segments = Base::Split(url->Path, '/');
  if (segments.size() != 3 || !segments[0].empty() || segments[1] != "deeplink" || segments[2].empty()) {
    Fuzzing::FailHarness("A link asked for another path than one short id: " + url->Path);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  const auto [link, answer] = Fuzzing::SelectByFirstLine(Fuzzing::TextOf(data, size));
  const std::string url(link);
  CheckParsed(url);

  // The machine is shared by all inputs, so the requests of the one before must go first. The
  // answer is set before the link opens because the transport completes a request as soon as it is
  // sent.
  machine.Engine.BackEnd.Requests.clear();
  machine.Engine.BackEnd.Answer = Engine::WebResponse::Answered(200, std::string(answer));
  machine.Engine.Application().OpenThroughLink(url);
  machine.Engine.RunFrames(3);
  // A link that sends nothing passes, since there is then no request to check.
  for (const Engine::WebRequest& request : machine.Engine.BackEnd.Requests) CheckLookUp(machine, request);
  std::ignore = machine.Links.GetSessionParameter<Invite>("invite");
  return 0;
}
