#pragma once

#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "Runtime/Core/Persistency/IFilePersistency.h"

namespace Corvana::Platform {

/// Lets a tester log in with any id, typed into a popup and kept until the logout.
class DummyProvider final : public ILoginProvider, public std::enable_shared_from_this<DummyProvider> {
 public:
  explicit DummyProvider(std::unique_ptr<IFilePersistency> persistency);

  void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) override;
  bool Logout() override;

  [[nodiscard]] bool IsLogged() const override { return boundAccount.has_value(); }
  [[nodiscard]] bool IsWaitingLoginResponse() const override { return waitingLogin; }
  [[nodiscard]] std::string GetProviderName() const override { return "dummy"; }

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return boundAccount; }
  void Bind(const PlayerInfoFromProvider& user);

  const std::unique_ptr<IFilePersistency> persistency;
  std::optional<PlayerInfoFromProvider> boundAccount;
  bool waitingLogin = false;
};

}  // namespace Corvana::Platform
