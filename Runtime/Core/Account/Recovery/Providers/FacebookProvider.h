#pragma once

#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

class FacebookProvider final : public ILoginProvider, public std::enable_shared_from_this<FacebookProvider> {
 public:
  struct PlayerInfo : PlayerInfoFromProvider {
    /// The access token that the id and the token were read from.
    Engine::JavaObject UserInfo;
  };

  [[nodiscard]] static std::vector<std::string> DefaultPermissions() {
    return {"public_profile", "email", "user_friends"};
  }

  explicit FacebookProvider(std::shared_ptr<IPlatformLogger> logger, std::weak_ptr<IAnalytics> analytics = {},
                            std::vector<std::string> permissions = DefaultPermissions());

  /// Initialises the Facebook SDK and reports the app's activation.
  void Start();

  void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) override;
  /// The user's id stays known.
  bool Logout() override;

  [[nodiscard]] bool IsLogged() const override { return sdk.CallStatic<bool>("isLoggedIn"); }
  [[nodiscard]] bool IsWaitingLoginResponse() const override { return isWaitingLoginResponse; }
  [[nodiscard]] std::string GetProviderName() const override { return "facebook"; }

  void SetupAnalytics(const std::shared_ptr<IAnalytics>& newAnalytics) override;

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return playerInfo; }

  void OnInitComplete();
  void AskForTrackingConsent();
  void OnTrackingConsent(bool consent);

  /// Returns why the login failed, if it did.
  [[nodiscard]] std::optional<std::string> TakeLoginResult(const std::optional<Engine::JavaObject>& result);
  [[nodiscard]] std::string LogFailure(std::string reason) const;

  const Engine::JavaClass sdk{"com.corvanaworks.platform.login.Facebook"};
  const std::shared_ptr<IPlatformLogger> logger;
  const std::vector<std::string> permissions;
  std::optional<PlayerInfo> playerInfo;
  std::weak_ptr<IAnalytics> analytics;
  bool isWaitingLoginResponse = false;
  bool setConsentTracking = false;
};

}  // namespace Corvana::Platform
