#pragma once

#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

struct PlayGamesClientConfiguration {
  bool RequestServerAuthCode = true;
  bool ForceRefresh = false;
  bool RequestIdToken = true;
  std::vector<std::string> OauthScopes{"email"};
};

class GooglePlayGamesProvider final : public ILoginProvider,
                                      public std::enable_shared_from_this<GooglePlayGamesProvider> {
 public:
  struct PlayerInfo : PlayerInfoFromProvider {
    /// What the authentication service knows the user by: the e-mail address.
    std::string ProviderID;
    std::string Email;
  };

  /// The logger may be null.
  explicit GooglePlayGamesProvider(std::shared_ptr<IPlatformLogger> logger = nullptr);

  /// Activates the plug-in. Throws std::invalid_argument when the configuration asks for no ID token.
  void Start(const PlayGamesClientConfiguration& configuration = {});

  void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) override;
  bool Logout() override;

  [[nodiscard]] bool IsLogged() const override { return plugIn.CallStatic<bool>("isAuthenticated"); }
  [[nodiscard]] bool IsWaitingLoginResponse() const override { return isWaitingLoginResponse; }
  [[nodiscard]] std::string GetProviderName() const override { return "googleplay"; }
  [[nodiscard]] std::optional<std::string> GetUserId() const override {
    return playerInfo ? std::optional(playerInfo->ProviderID) : std::nullopt;
  }
  [[nodiscard]] std::optional<std::string> GetUserEmail() const {
    return playerInfo ? std::optional(playerInfo->Email) : std::nullopt;
  }

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return playerInfo; }
  [[nodiscard]] PlayerInfoFromProvider TakeLocalUser();

  const Engine::JavaClass plugIn{"com.corvanaworks.platform.login.PlayGames"};
  const std::shared_ptr<IPlatformLogger> logger;
  std::optional<PlayerInfo> playerInfo;
  bool isWaitingLoginResponse = false;
};

}  // namespace Corvana::Platform
