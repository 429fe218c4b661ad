/*
 * Answers the Java calls of two sign-in classes from a scripted SignInSdk. A sign-in posts a task
 * to the main thread that copies NextUser to CurrentUser and then reports the outcome, while
 * sign-out and the state queries act at once. The posted tasks hold the SDK and the callback, so
 * both live until the answer is given.
 */
#include "device/SignIn.h"

#include "engine/java/JavaBridge.h"
#include "engine/loop/MainThread.h"

namespace Device {
namespace {

using namespace Engine;

// The same object serves as Facebook's access token and as the local user of Play Games.
std::optional<JavaObject> CurrentUserOf(const SignInSdk& sdk) {
  const auto& user = sdk.CurrentUser;
  if (!user) return std::nullopt;
  return JavaObject("User",
                    JavaMembers().Field("userId", user->Id).Field("token", user->Token).Field("email", user->Email));
}

// Reads CurrentUser, so the caller must update that first. A user gives an empty error and a
// token. Nobody with a NextError gives that text, not cancelled. Nobody with an empty NextError
// gives cancelled.
JavaObject FacebookLoginResult(const SignInSdk& sdk) {
  const auto token = CurrentUserOf(sdk);
  return JavaObject("LoginResult", JavaMembers()
                                       .Field("error", token ? "" : sdk.NextError)
                                       .Field("cancelled", !token && sdk.NextError.empty())
                                       .Field("rawResult", std::string("{}"))
                                       .Field("accessToken", token ? JavaValue(*token) : JavaValue()));
}

}  // namespace

void RegisterFacebook(const std::shared_ptr<SignInSdk>& sdk) {
  const auto initialize = [sdk](const JavaObject& callback) {
    MainThread::Post([sdk, callback] {
      // Set before the callback, which may ask isInitialized.
      sdk->IsInitialized = true;
      callback.Call("onComplete");
    });
  };
  const auto logIn = [sdk](const std::vector<std::string>& /*permissions*/, const JavaObject& callback) {
    MainThread::Post([sdk, callback] {
      // NextUser is read when the task runs, so it can still be set after the call. When it is
      // empty, this also signs out an earlier user.
      sdk->CurrentUser = sdk->NextUser;
      callback.Call("onResult", FacebookLoginResult(*sdk));
    });
  };
  // AdvertiserTracking stays absent until setAdvertiserTrackingEnabled is called, so "never told"
  // differs from "told false".
  JavaBridge::Current().Register(
      "com.corvanaworks.platform.login.Facebook",
      JavaMembers()
          .Method("initialize", initialize)
          .Method("isInitialized", [sdk] { return sdk->IsInitialized; })
          .Method("activateApp", [sdk] { sdk->IsActivated = true; })
          .Method("setAdvertiserTrackingEnabled", [sdk](bool enabled) { sdk->AdvertiserTracking = enabled; })
          .Method("logInWithReadPermissions", logIn)
          .Method("isLoggedIn", [sdk] { return sdk->CurrentUser.has_value(); })
          .Method("getCurrentAccessToken", [sdk] { return CurrentUserOf(*sdk); })
          .Method("logOut", [sdk] { sdk->CurrentUser.reset(); }));
}

void RegisterPlayGames(const std::shared_ptr<SignInSdk>& sdk) {
  // Takes no callback, unlike Facebook's, and so sets the flag before it returns.
  const auto initialize = [sdk](bool /*authCode*/, bool /*forceRefresh*/, bool /*idToken*/,
                                const std::vector<std::string>& /*scopes*/) { sdk->IsInitialized = true; };
  const auto authenticate = [sdk](const JavaObject& callback) {
    MainThread::Post([sdk, callback] {
      sdk->CurrentUser = sdk->NextUser;
      // There is no cancelled flag here: a cancelled sign-in is false with an empty text.
      callback.Call("onResult", sdk->CurrentUser.has_value(), sdk->CurrentUser ? "" : sdk->NextError);
    });
  };
  JavaBridge::Current().Register("com.corvanaworks.platform.login.PlayGames",
                                 JavaMembers()
                                     .Method("initialize", initialize)
                                     .Method("setDebugLogEnabled", [](bool /*enabled*/) {})
                                     .Method("activate", [sdk] { sdk->IsActivated = true; })
                                     .Method("authenticate", authenticate)
                                     .Method("isAuthenticated", [sdk] { return sdk->CurrentUser.has_value(); })
                                     .Method("getLocalUser", [sdk] { return CurrentUserOf(*sdk); })
                                     .Method("signOut", [sdk] { sdk->CurrentUser.reset(); }));
}

}  // namespace Device
