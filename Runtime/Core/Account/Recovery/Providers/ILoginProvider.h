#pragma once

#include <memory>
#include <optional>
#include <string>

#include "API/Core/Callback.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform {

class IAnalytics;

/// A user as a provider knows them.
struct PlayerInfoFromProvider {
  std::string Id;
  std::string Token;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Id", &PlayerInfoFromProvider::Id}, Base::Key{"Token", &PlayerInfoFromProvider::Token}};
};

/// Signs the player in with an outside identity. Main thread only.
class ILoginProvider {
 public:
  virtual ~ILoginProvider() = default;

  /// Set by the login controller.
  bool IsAssociated = false;

  /// Calls one of the two, once.
  virtual void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) = 0;
  virtual bool Logout() = 0;

  [[nodiscard]] virtual bool IsLogged() const = 0;
  [[nodiscard]] virtual bool IsWaitingLoginResponse() const { return false; }
  [[nodiscard]] virtual bool IsEnabled() const { return true; }
  [[nodiscard]] virtual std::string GetProviderName() const = 0;

  /// The id that the authentication service knows the user by.
  [[nodiscard]] virtual std::optional<std::string> GetUserId() const {
    return PieceOfUser(&PlayerInfoFromProvider::Id);
  }
  [[nodiscard]] std::optional<std::string> GetUserToken() const { return PieceOfUser(&PlayerInfoFromProvider::Token); }

  virtual void SetupAnalytics(const std::shared_ptr<IAnalytics>& /*analytics*/) {}

 private:
  /// Absent before the first login.
  [[nodiscard]] virtual std::optional<PlayerInfoFromProvider> User() const = 0;

  [[nodiscard]] std::optional<std::string> PieceOfUser(std::string PlayerInfoFromProvider::* piece) const {
    const auto user = User();
    return user ? std::optional((*user).*piece) : std::nullopt;
  }
};

}  // namespace Corvana::Platform
