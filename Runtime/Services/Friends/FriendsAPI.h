#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "API/Friends/IFriendsService.h"
#include "API/Networking/IPlatformNetworking.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform::Friends {

/// Also the payload of an invite link.
struct CreateTokenResponse {
  std::string Token;

  static constexpr auto Fields = std::tuple{Base::Key{"token", &CreateTokenResponse::Token}};
};

struct ClaimTokenRequest {
  std::string Token;

  static constexpr auto Fields = std::tuple{Base::Key{"token", &ClaimTokenRequest::Token}};
};

struct ClaimTokenResponse {
  bool IsFirstTime = false;

  static constexpr auto Fields = std::tuple{Base::Key{"firstTime", &ClaimTokenResponse::IsFirstTime}};
};

/// The invite tokens of the friends back end. Each request waits until the player is authenticated. Only a 200 whose
/// body decodes is a success; any other answer fails with a std::runtime_error whose message depends on the status.
class IFriendsInviteAPI {
 public:
  virtual ~IFriendsInviteAPI() = default;

  [[nodiscard]] virtual Engine::Task<Result<FriendshipStarted>> ClaimToken(std::string token) = 0;
  /// An empty token is no success either.
  [[nodiscard]] virtual Engine::Task<Result<std::string>> CreateToken() = 0;
};

/// On the host of the setting "FriendsHost", which gets the platform headers.
class FriendsInviteAPI final : public IFriendsInviteAPI {
 public:
  FriendsInviteAPI(std::shared_ptr<IPlatformNetworking> networking, Engine::Task<bool> authenticated)
      : authenticated(std::move(authenticated)), networking(std::move(networking)) {}

  [[nodiscard]] Engine::Task<Result<FriendshipStarted>> ClaimToken(std::string token) override;
  [[nodiscard]] Engine::Task<Result<std::string>> CreateToken() override;

 private:
  const Engine::Task<bool> authenticated;
  const std::shared_ptr<IPlatformNetworking> networking;
};

class IFriendsAPI {
 public:
  virtual ~IFriendsAPI() = default;

  [[nodiscard]] virtual const std::shared_ptr<IFriendsInviteAPI>& Invites() const = 0;
};

class FriendsAPI final : public IFriendsAPI {
 public:
  FriendsAPI(Engine::Task<bool> authenticated, std::shared_ptr<IPlatformNetworking> networking)
      : invites(std::make_shared<FriendsInviteAPI>(std::move(networking), std::move(authenticated))) {}

  [[nodiscard]] const std::shared_ptr<IFriendsInviteAPI>& Invites() const override { return invites; }

 private:
  const std::shared_ptr<IFriendsInviteAPI> invites;
};

}  // namespace Corvana::Platform::Friends
