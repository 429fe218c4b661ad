#include "Runtime/Core/Account/Recovery/Providers/FacebookProvider.h"

#include "API/Analytics/IAnalytics.h"
#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {
namespace {

using namespace Engine;

FacebookProvider::PlayerInfo UserOf(const JavaObject& accessToken) {
  return {{accessToken.Get<std::string>("userId"), accessToken.Get<std::string>("token")}, accessToken};
}

}  // namespace

FacebookProvider::FacebookProvider(std::shared_ptr<IPlatformLogger> logger, std::weak_ptr<IAnalytics> analytics,
                                   std::vector<std::string> permissions)
    : logger(OrSilent(std::move(logger))), permissions(std::move(permissions)), analytics(std::move(analytics)) {}

void FacebookProvider::Start() {
  if (sdk.CallStatic<bool>("isInitialized")) return OnInitComplete();
  const Callback<> onComplete = Weakly(shared_from_this(), &FacebookProvider::OnInitComplete);
  sdk.CallStatic("initialize", JavaObject("InitCallback", JavaMembers().Method("onComplete", onComplete)));
}

void FacebookProvider::Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) {
  if (const auto token = sdk.CallStatic<std::optional<JavaObject>>("getCurrentAccessToken"); token && IsLogged()) {
    if (!playerInfo) playerInfo = UserOf(*token);
    return Notify(success, *User());  // NOLINT(bugprone-unchecked-optional-access): the user was set just above.
  }

  isWaitingLoginResponse = true;
  const auto onResult = [self = shared_from_this(), success, failure](const std::optional<JavaObject>& result) {
    self->isWaitingLoginResponse = false;
    if (const auto reason = self->TakeLoginResult(result)) return Notify(failure, *reason);
    Notify(success, *self->User());
  };
  sdk.CallStatic("logInWithReadPermissions", permissions,
                 JavaObject("LoginCallback", JavaMembers().Method("onResult", onResult)));
}

bool FacebookProvider::Logout() {
  sdk.CallStatic("logOut");
  return true;
}

void FacebookProvider::SetupAnalytics(const std::shared_ptr<IAnalytics>& newAnalytics) {
  analytics = newAnalytics;
  AskForTrackingConsent();
}

void FacebookProvider::OnInitComplete() {
  sdk.CallStatic("activateApp");
  if (setConsentTracking) AskForTrackingConsent();
}

void FacebookProvider::AskForTrackingConsent() {
  if (const auto service = analytics.lock()) {
    service->AddTrackingConsentListener(Weakly(shared_from_this(), &FacebookProvider::OnTrackingConsent));
  }
}

void FacebookProvider::OnTrackingConsent(bool consent) {
  if (sdk.CallStatic<bool>("isInitialized")) {
    sdk.CallStatic("setAdvertiserTrackingEnabled", consent);
  } else {
    setConsentTracking = true;
  }
}

std::optional<std::string> FacebookProvider::TakeLoginResult(const std::optional<JavaObject>& result) {
  if (!result) {
    logger->LogError("FacebookProvider: Failed to login on Facebook. Error message: ILoginResult was null.");
    return "ILoginResult was null";
  }
  if (const auto error = result->Get<std::string>("error"); !error.empty()) return LogFailure(error);
  if (result->Get<bool>("cancelled") || result->Get<std::string>("rawResult").empty()) {
    logger->LogDebug("Login process was cancelled");
    return "Cancelled";
  }

  const auto token = result->Get<std::optional<JavaObject>>("accessToken");
  if (!token) {
    logger->LogError("FacebookProvider: Failed to login on Facebook: Error message: AccessToken was null.");
    return "AccessToken was null";
  }
  if (!IsLogged()) return LogFailure("An access token came without a logged-in user");

  logger->LogDebug("FacebookProvider: Successfully logged to Facebook");
  playerInfo = UserOf(*token);
  return std::nullopt;
}

std::string FacebookProvider::LogFailure(std::string reason) const {
  logger->LogError("FacebookProvider: Failed to login on Facebook. Error message: {0}", reason);
  return reason;
}

}  // namespace Corvana::Platform
