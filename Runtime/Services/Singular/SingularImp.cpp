/*
 * Forwards attribution calls to a Java class and keeps the user id there in step with the player.
 * The constructor starts the SDK and sets the first id; Create then subscribes to later changes.
 */
#include "Runtime/Services/Singular/SingularImp.h"

#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/Application.h"

namespace Corvana::Platform {

using namespace Engine;

std::shared_ptr<SingularImp> SingularImp::Create(IPlatformIdentification& identification,
                                                 PlatformEnvironment environment) {
  // The constructor is private, which rules out std::make_shared. The subscription has to wait for
  // the shared_ptr, since the weak handler is made from it.
  const std::shared_ptr<SingularImp> singular(new SingularImp(identification, environment));
  singular->playerSubscription =
      identification.PlayerUpdated().Subscribe(Weakly(singular, &SingularImp::SetCustomUserId));
  return singular;
}

SingularImp::SingularImp(IPlatformIdentification& identification, PlatformEnvironment environment) {
  SetGlobalProperty("fiu", identification.DeviceId(), /*overrideExisting=*/true);
  const DeploymentSettings& settings = Application::Current().Info().Settings;
  // Any environment but Production reads the "StagSingular" pair, such as "StagSingularApiKey".
  const std::string pair = environment == PlatformEnvironment::Production ? "ProdSingular" : "StagSingular";
  java.CallStatic("InitializeSingularSDK", settings.Get(pair + "ApiKey"), settings.Get(pair + "ApiSecret"));
  SetCustomUserId(identification.Player());
}

void SingularImp::SetSingularLinkHandler(std::shared_ptr<SingularLinkHandler> handler) {
  // The callback owns a share of the handler, so the caller may drop its own. A null handler makes
  // the callback do nothing.
  const auto onResolved = [handler = std::move(handler)](const std::string& json) {
    if (handler) handler->OnSingularLinkResolved(Base::FromJsonText<SingularLinkParams>(json));
  };
  java.CallStatic("SetSingularLinkHandler",
                  JavaObject("SingularLinkHandler", JavaMembers().Method("OnSingularLinkResolved", onResolved)));
}

void SingularImp::SetDeferredDeepLinkHandler(std::shared_ptr<SingularDeferredDeepLinkHandler> ddlHandler) {
  const auto onLink = [handler = std::move(ddlHandler)](const std::string& deepLink) {
    if (handler) handler->OnDeferredDeepLink(deepLink);
  };
  java.CallStatic("SetDeferredDeepLinkHandler",
                  JavaObject("SingularDeferredDeepLinkHandler", JavaMembers().Method("OnDeferredDeepLink", onLink)));
}

void SingularImp::SetCustomUserId(IPlatformPlayer& player) const {
  // The old id is cleared before each new one is set, even if both are the same.
  java.CallStatic("UnsetCustomUserId");
  java.CallStatic("SetCustomUserId", player.AccountId);
}

}  // namespace Corvana::Platform
