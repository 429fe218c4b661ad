#include "Runtime/Core/Account/Recovery/Providers/GooglePlayGamesProvider.h"

#include "Runtime/Core/Logging/SilentLogger.h"

namespace Corvana::Platform {

using namespace Engine;

GooglePlayGamesProvider::GooglePlayGamesProvider(std::shared_ptr<IPlatformLogger> logger)
    : logger(OrSilent(std::move(logger))) {}

void GooglePlayGamesProvider::Start(const PlayGamesClientConfiguration& configuration) {
  if (!configuration.RequestIdToken) {
    throw std::invalid_argument("PlayGamesClientConfiguration MUST be build with RequestIdToken()");
  }
  plugIn.CallStatic("initialize", configuration.RequestServerAuthCode, configuration.ForceRefresh,
                    configuration.RequestIdToken, configuration.OauthScopes);
  plugIn.CallStatic("setDebugLogEnabled", true);
  plugIn.CallStatic("activate");
}

void GooglePlayGamesProvider::Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) {
  isWaitingLoginResponse = true;
  const auto onResult = [self = shared_from_this(), success, failure](bool isSignedIn, const std::string& error) {
    self->isWaitingLoginResponse = false;
    if (isSignedIn) return Notify(success, self->TakeLocalUser());

    const std::string message = error.empty() ? "Authenticate result was false and error message was empty" : error;
    self->logger->LogError("GooglePlayGamesProvider: Failed to login. Error: {0}", message);
    Notify(failure, message);
  };
  plugIn.CallStatic("authenticate", JavaObject("AuthenticateCallback", JavaMembers().Method("onResult", onResult)));
}

bool GooglePlayGamesProvider::Logout() {
  plugIn.CallStatic("signOut");
  return true;
}

PlayerInfoFromProvider GooglePlayGamesProvider::TakeLocalUser() {
  logger->LogDebug("GooglePlayGamesProvider: Successfully logged to Google Play Games");
  const auto user = plugIn.CallStatic<JavaObject>("getLocalUser");
  const auto email = user.Get<std::string>("email");
  playerInfo = PlayerInfo{{user.Get<std::string>("userId"), user.Get<std::string>("token")}, email, email};
  return *playerInfo;  // NOLINT(cppcoreguidelines-slicing): sign-in gets the provider's part; the e-mail stays here.
}

}  // namespace Corvana::Platform
